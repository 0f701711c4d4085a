#pragma once
// What the slider tells its adapter about an event. The slider makes one for a single
// call and disposes of it right after; an adapter must not keep it.

class SliderEventArgs {
 public:
  SliderEventArgs() = default;
  virtual ~SliderEventArgs() = default;
  SliderEventArgs(const SliderEventArgs&) = delete;
  SliderEventArgs& operator=(const SliderEventArgs&) = delete;

  virtual void dispose() { delete this; }  // for objects made with new only
};
