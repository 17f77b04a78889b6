#pragma once
// What a record holds when it is made, by the "追加" button or by an import, before anything is
// entered into it.
#include "datetime.h"

class TUserInfo;

// Honorifics 様 (the person's and the four joint names'), home pages "http://", the print mark,
// the personal use type and the entry date `now`.
void ApplyNewRecordDefaults(TUserInfo& record, TDateTime now);
