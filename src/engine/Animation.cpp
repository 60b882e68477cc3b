// Track playback, queueing and completion of the skeletal-animation stand-in.
#include "engine/Animation.h"

#include "engine/Time.h"

namespace engine {

const SkeletonTrackData* SkeletonData::Find(std::string_view track) const {
    for (auto& t : tracks)
        if (t.name == track) return &t;
    return nullptr;
}

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& o)
    : Cloneable(o), timeScale(o.timeScale), unscaledTime(o.unscaledTime), _data(o._data), _track(o._track),
      _playing(o._playing), _loop(o._loop), _time(o._time), _duration(o._duration), _waiting(o._waiting),
      _wait(o._wait), _queue(o._queue) {}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    _data = std::move(data);
    ClearTracks();
}

float SkeletonAnimation::Duration(std::string_view track) const {
    if (!_data) return 0;
    const SkeletonTrackData* t = _data->Find(track);
    return t && t->duration > 0 ? t->duration : 0;
}

void SkeletonAnimation::Begin(const Entry& e) {
    _track = e.track;
    _loop = e.loop;
    _time = 0;
    _duration = Duration(e.track);
    _playing = true;
    _waiting = false;
    _wait = 0;
}

void SkeletonAnimation::Play(std::string_view track, bool loop) {
    ++_generation;
    _queue.clear();
    Begin(Entry{std::string(track), loop, 0});
}

void SkeletonAnimation::Queue(std::string_view track, bool loop, float delay) {
    ++_generation;
    _queue.push_back(Entry{std::string(track), loop, delay > 0 ? delay : 0});
    if (!_playing && !_waiting) Next();
}

void SkeletonAnimation::ClearTracks() {
    ++_generation;
    _queue.clear();
    _track.clear();
    _playing = false;
    _loop = false;
    _time = 0;
    _duration = 0;
    _waiting = false;
    _wait = 0;
}

// Takes the front of the queue: at once, or after its delay.
void SkeletonAnimation::Next() {
    _playing = false;
    _track.clear();
    if (_queue.empty()) return;
    if (_queue.front().delay > 0) {
        _waiting = true;
        _wait = _queue.front().delay;
        return;
    }
    Entry e = _queue.front();
    _queue.erase(_queue.begin());
    Begin(e);
}

void SkeletonAnimation::Update() { Advance(unscaledTime ? Time::unscaledDeltaTime : Time::deltaTime); }

void SkeletonAnimation::Advance(float seconds) {
    if (seconds <= 0) return; // frozen (or a zero frame): nothing moves, nothing completes
    float dt = seconds * (timeScale > 0 ? timeScale : 0);
    if (dt <= 0) return;
    // Time left over when a track ends flows into the next one. A handful of tracks per
    // frame at most; zero-length loops stop after one pass a frame.
    for (int guard = 0; guard < 16 && dt > 0; ++guard) {
        if (_waiting) {
            if (dt < _wait) {
                _wait -= dt;
                return;
            }
            dt -= _wait;
            Entry e = _queue.front();
            _queue.erase(_queue.begin());
            Begin(e);
            continue;
        }
        if (!_playing) return;
        const float left = _duration - _time;
        if (dt < left) {
            _time += dt;
            return;
        }
        dt -= left;
        _time = _duration;
        const std::string name = _track;
        const unsigned gen = _generation;
        const bool keepLooping = _loop && _queue.empty();
        if (keepLooping) _time = 0;
        onComplete.Raise(name);
        if (_generation != gen) continue; // a listener chose what plays next
        if (keepLooping) {
            if (_duration <= 0) return;
            continue;
        }
        Next();
    }
}

} // namespace engine
