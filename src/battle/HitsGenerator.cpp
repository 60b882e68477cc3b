// The hint pool.
#include "battle/HitsGenerator.h"

#include "battle/HintEffect.h"
#include "engine/Object.h"

// Keeps a fixed set of hidden hint copies and hands each request to the first idle one. Fill does
// its work only while the pool is empty, so StartEffect can call it every time, even before Awake
// has run.
void HitsGenerator::Fill() {
    if (!_hints.empty() || !_hint || !object()) return;
    for (int i = 0; i < _count; ++i) {
        engine::Object* copy = _hint->Clone(object());
        copy->SetActive(false);
        if (auto* h = copy->GetComponent<HintEffect>()) {
            h->Bind();
            h->_pool = this;
            _hints.push_back(h);
        }
    }
}

bool HitsGenerator::StartEffect(const std::string& icon, const std::string& text, engine::Vec2 position) {
    Fill();
    for (HintEffect* h : _hints) {
        if (h->busy()) continue;
        h->StartEffect(icon, text, position);
        return true;
    }
    return false;
}
