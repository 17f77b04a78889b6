#pragma once
// Before an address print run: when some of the customers to print would be addressed with a code or
// an address the dictionary disagrees with, the user chooses between the address check, printing
// them as they are, and not printing.
#include <functional>
#include <vector>

class AddressChecker;
class QWidget;
class TUserInfo;

enum class BeforePrintChoice { OpenCheck = 0, PrintAsTheyAre = 1, Cancel = 2 };

// The question, naming how many disagree (asked through Messages).
BeforePrintChoice AskAboutDisagreements(QWidget* parent, int disagreeing);

// Counts, asks when there are any, and on 住所チェック calls `openCheck`. True when the print run goes
// on: nothing disagrees, or the user chose to print as they are. After the check the user is back in
// the print window and sees the corrected addresses before printing.
bool OfferAddressCheckBeforePrint(QWidget* parent, const AddressChecker& checker,
                                  const std::vector<const TUserInfo*>& records,
                                  const std::function<void()>& openCheck);
