#pragma once
// The slides that read their example aloud (addition, subtraction, comparison), and the
// one lifecycle of their reading: each slide built makes a new script, read when the
// slide has arrived (the first slide when loaded, every later one when its move is
// complete). A move beginning, any tap on the slide (through stopReading) and the
// adapter's end all cut the reading; a slide's script that never ran is let go unread
// when the next slide is built.
//
// Script is an OperationScript with a static create() that hands over one reference,
// given up by the script's stop(); the stop handler set here forgets the script then.

#include "learning/OnScriptStopHandler.h"
#include "learning/SliderAdapter.h"

template <class Script>
class ReadAloudSliderAdapter : public SliderAdapter {
 public:
  ~ReadAloudSliderAdapter() override { discardReading(); }

  void loaded(SliderEventArgs*) override { startReading(); }
  void selectionChanged(SliderSelectionChangedEventArgs*) override { startReading(); }
  void selectionChanging(SliderSelectionChangingEventArgs*) override { stopReading(); }

  // Ends the reading of the slide, if it is being read.
  void stopReading() {
    if (script_ && script_->isRunning()) script_->stop();
  }

 protected:
  ReadAloudSliderAdapter() { notifySelectionChanged = notifySelectionChanging = notifyLoaded = true; }

  // The script of the slide being built, in place of the one before; null when none could
  // be made, and the slide is then shown unread.
  Script* beginReading() {
    discardReading();  // one a slide; an earlier one that never ran must not be leaked
    script_ = Script::create();
    if (script_) script_->setOnScriptStopHandler(OnScriptStopHandler::create([this] { script_ = nullptr; }));
    return script_;
  }
  // The script of the slide built last, until it stops.
  Script* reading() const { return script_; }

 private:
  void startReading() {
    if (script_) script_->run();
  }
  void discardReading() {
    if (script_) script_->stop();
  }

  Script* script_ = nullptr;  // cleared by its stop handler
};
