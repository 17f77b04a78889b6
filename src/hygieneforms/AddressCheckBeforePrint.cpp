#include "AddressCheckBeforePrint.h"

#include "CustomerAddressCheck.h"
#include "Messages.h"

BeforePrintChoice AskAboutDisagreements(QWidget* parent, int disagreeing) {
    const QString text =
        QStringLiteral("印刷する顧客のうち %1 件の郵便番号または住所が郵便番号辞書と一致しません。\n"
                       "印刷する前に住所チェックで確かめますか？")
            .arg(disagreeing);
    const QStringList buttons = {QStringLiteral("住所チェック"), QStringLiteral("そのまま印刷"),
                                 QStringLiteral("キャンセル")};
    switch (Messages::instance().choose(parent, text, buttons, 0)) {
    case 0:
        return BeforePrintChoice::OpenCheck;
    case 1:
        return BeforePrintChoice::PrintAsTheyAre;
    default:
        return BeforePrintChoice::Cancel;
    }
}

bool OfferAddressCheckBeforePrint(QWidget* parent, const AddressChecker& checker,
                                  const std::vector<const TUserInfo*>& records,
                                  const std::function<void()>& openCheck) {
    const int disagreeing = CountPrintedDisagreements(checker, records);
    if (disagreeing == 0)
        return true;
    switch (AskAboutDisagreements(parent, disagreeing)) {
    case BeforePrintChoice::PrintAsTheyAre:
        return true;
    case BeforePrintChoice::OpenCheck:
        if (openCheck)
            openCheck();
        return false;
    case BeforePrintChoice::Cancel:
        break;
    }
    return false;
}
