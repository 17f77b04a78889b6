#pragma once
// Postal-code fields take the code as people type it: an input method in full-width mode gives
// ２６０－００１３, and the field holds 260-0013.
class QLineEdit;

// Whatever the user types or pastes into edit has its full-width digits and dashes made half
// width at once; text the program puts in is left as it is.
void HalfWidthZipCodeWhileTyping(QLineEdit* edit);

// The same for a code split in two fields (upper three digits, lower four), and the upper field
// also takes a whole code typed or pasted into it at once: it keeps the upper digits and the
// lower field gets the last four. Any other text beyond the upper field's three characters is
// refused as before. The upper field must limit itself to three characters (Cp932LineEdit).
void HalfWidthZipCodeFieldsWhileTyping(QLineEdit* upper, QLineEdit* lower);
