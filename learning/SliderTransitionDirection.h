#pragma once
// Where the new slide enters from: FromRight for the next slide (the old one leaves to
// the left), FromLeft for the previous one.

enum class SliderTransitionDirection { FromRight = 0, FromLeft = 1 };
