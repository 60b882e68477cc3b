// The 2D skeletal-animation runtime stand-in: a skeleton is a set of named tracks with
// authored durations; an animation plays one track at a time, once or looping, with a
// queue of tracks that follow it, and says when a track completes. It runs on scaled game
// time or on real time.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace engine {

struct SkeletonTrackData {
    std::string name;
    float duration = 0; // seconds at time scale 1
    template <class V> void Visit(V& v) {
        v("name", name);
        v("duration", duration);
    }
};

// Authored skeleton data, shared by every animation that shows it.
struct SkeletonData {
    std::string name;
    std::vector<SkeletonTrackData> tracks;
    template <class V> void Visit(V& v) {
        v("name", name);
        v("tracks", tracks);
    }
    const SkeletonTrackData* Find(std::string_view track) const;
};

class SkeletonAnimation final : public Cloneable<SkeletonAnimation> {
public:
    float timeScale = 1;       // playback speed (an attack played faster lands sooner)
    bool unscaledTime = false; // real time: keeps playing while the game is frozen
    // Raised with the track's name each time a track completes; a looping track completes
    // at the end of every pass. Listeners may play or queue other tracks.
    Event<std::string> onComplete;

    SkeletonAnimation() = default;
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}
    SkeletonAnimation(const SkeletonAnimation& o);

    const std::shared_ptr<const SkeletonData>& skeletonData() const { return _data; }
    // Swaps the skeleton; whatever was playing or queued is dropped.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    // Back to the setup pose: nothing playing, nothing queued.
    void SetToSetupPose() { ClearTracks(); }

    // Starts `track` from its beginning, replacing the current track and the queue. A track
    // the skeleton does not have plays as one of length 0 (it completes on the next step), so
    // nothing waits for it forever.
    void Play(std::string_view track, bool loop);
    // Plays `track` `delay` seconds after the current track (or the last queued one)
    // completes; a looping track in front completes at the end of its current pass. With
    // nothing playing, the delay counts from now.
    void Queue(std::string_view track, bool loop, float delay = 0);
    void ClearTracks();

    bool isPlaying() const { return _playing; }
    // The playing track, or empty.
    const std::string& currentTrack() const { return _track; }
    bool looping() const { return _loop; }
    float trackTime() const { return _time; }
    size_t queued() const { return _queue.size(); }
    // Authored length of a track; 0 for one the skeleton lacks.
    float Duration(std::string_view track) const;

    void Update() override;
    // Moves the animation on by `seconds` of its clock (before timeScale); Update calls it.
    void Advance(float seconds);

private:
    struct Entry {
        std::string track;
        bool loop = false;
        float delay = 0;
    };
    void Begin(const Entry& e);
    void Next();

    std::shared_ptr<const SkeletonData> _data;
    std::string _track;
    bool _playing = false;
    bool _loop = false;
    float _time = 0;
    float _duration = 0;
    bool _waiting = false; // counting down the delay of the front of the queue
    float _wait = 0;
    std::vector<Entry> _queue;
    unsigned _generation = 0; // changes whenever someone plays, queues or clears
};

} // namespace engine
