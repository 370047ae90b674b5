#pragma once
// What the hand flow asks of the sound subsystem. The callers test the sound switch first.
namespace hand {

class SoundCalls {
 public:
  virtual ~SoundCalls() = default;
  virtual void DealClick() = 0;        // the deal's click, once, at full volume
  virtual void FewCardsWarning() = 0;  // a seat is down to ten cards: once, at full volume
  // The voice of relative seat 0..3's player for a play of this type, once; nothing for the
  // types without a voice.
  virtual void PlayVoice(int seat, int playType) = 0;
};

}  // namespace hand
