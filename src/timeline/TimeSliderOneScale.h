#ifndef TALVOGUITOOLKIT_TIMELINE_TIMESLIDERONESCALE_H
#define TALVOGUITOOLKIT_TIMELINE_TIMESLIDERONESCALE_H

namespace TalvoGUIToolkit {

// The zoom types of the time sliders: the span across the view and its tick step.
enum TimeSliderOneScale : int {
    TimeSlider24HoursBy12Hours = 7,
    TimeSlider24HoursBy6Hours = 8,
    TimeSlider24HoursBy2Hours = 9,
    TimeSlider12Hours = 10,
    TimeSlider6Hours = 11,
    TimeSlider2Hours = 12,
    TimeSlider1Hour = 13,
    TimeSlider12Minutes = 14
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_TIMESLIDERONESCALE_H
