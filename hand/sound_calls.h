#pragma once
// What the hand asks of the sound subsystem. The callers test the sound switch first.
namespace hand {

class SoundCalls {
 public:
  virtual ~SoundCalls() = default;
  virtual void StartSound() = 0;       // a hand is dealt: once, at full volume
  virtual void DealClick() = 0;        // the deal's click, once, at full volume
  virtual void FewCardsWarning() = 0;  // a seat is down to ten cards: once, at full volume
  // The voice of relative seat 0..3's player for a play of this type, once; nothing for the
  // types without a voice.
  virtual void PlayVoice(int seat, int playType) = 0;
  virtual void PassVoice(int seat) = 0;  // one of the three pass voices, at random
  virtual void PlayCountdownTick() = 0;  // the turn clock's last seconds, once, at full volume
  virtual void HintClick() = 0;          // the hint button
};

}  // namespace hand
