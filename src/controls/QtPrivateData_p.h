#ifndef TALVOGUITOOLKIT_CONTROLS_QTPRIVATEDATA_P_H
#define TALVOGUITOOLKIT_CONTROLS_QTPRIVATEDATA_P_H

// Marks a function that reaches into the data members of one of Qt's private classes. Qt exports
// neither their functions nor their type information, so the undefined-behaviour sanitizer's
// dynamic type checks, which need the latter, must stay out of such functions.
#if defined(__GNUC__) || defined(__clang__)
#define TALVO_QT_PRIVATE_DATA_ACCESS __attribute__((no_sanitize("vptr")))
#else
#define TALVO_QT_PRIVATE_DATA_ACCESS
#endif

#endif // TALVOGUITOOLKIT_CONTROLS_QTPRIVATEDATA_P_H
