#pragma once
// Postal-code fields take the code as people type it: an input method in full-width mode gives
// ２６０－００１３, and the field holds 260-0013.
class QLineEdit;

// Whatever the user types or pastes into edit has its full-width digits and dashes made half
// width at once; text the program puts in is left as it is.
void HalfWidthZipCodeWhileTyping(QLineEdit* edit);
