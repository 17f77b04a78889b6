#include "ImportedRecords.h"

#include <QString>
#include <QStringList>

#include "Duplicates.h"
#include "Messages.h"
#include "UnitUserInfo.h"
#include "sjis.h"

namespace {

QString text(const std::string& cp932) {
    return QString::fromStdString(sjis::toUtf8(sjis::trim(cp932)));
}

} // namespace

int AddImportedRecords(QWidget* parent, TUserInfoList& book, TUserInfoList& incoming) {
    const std::vector<IncomingDuplicate> found = FindIncomingDuplicates(book, incoming);
    QStringList lines;
    int duplicates = 0;
    for (int i = 0; i < incoming.Count(); ++i) {
        const IncomingDuplicate& d = found[static_cast<std::size_t>(i)];
        if (d.existing < 0)
            continue;
        if (++duplicates <= 10)
            lines << QStringLiteral("・%1件目「%2」と登録済みの「%3」（%4）")
                         .arg(i + 1)
                         .arg(text(incoming.Items(i)->PersonalFullName()),
                              text(book.Items(d.existing)->PersonalFullName()),
                              text(DuplicateReasonText(d.reasons)));
    }
    if (duplicates > 10)
        lines << QStringLiteral("ほか %1 件").arg(duplicates - 10);
    const bool skip =
        duplicates > 0 &&
        Messages::instance().question(
            parent,
            QStringLiteral("取り込む %1 件のうち %2 件は、登録済みの顧客と重複しているようです。\n%3\n\n"
                           "重複する %2 件を除いて追加しますか？\n（「いいえ」ではすべて追加します）")
                .arg(incoming.Count())
                .arg(duplicates)
                .arg(lines.join(QLatin1Char('\n'))));
    std::vector<TUserInfo*> adding;
    for (int i = 0; i < incoming.Count(); ++i)
        if (!skip || found[static_cast<std::size_t>(i)].existing < 0)
            adding.push_back(incoming.Items(i));
    for (TUserInfo* record : adding)
        book.Add(incoming.Extract(record));
    return static_cast<int>(adding.size());
}
