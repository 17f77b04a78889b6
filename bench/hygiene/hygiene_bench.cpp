// The address check (the shipped dictionary read into its index, then every customer) and the
// duplicate search over a book of 100,000 customers; each is to take under 2 s. One customer in 50
// has a wrong code and one in 500 is entered twice, so both find something to list.
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "BenchTiming.h"
#include "CustomerAddressCheck.h"
#include "Duplicates.h"
#include "SampleRecords.h"

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::atoi(argv[1]) : 100000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    TUserInfoList book;
    for (int i = 0; i < count; ++i) {
        TUserInfo* r = book.Add(std::make_unique<TUserInfo>());
        SampleRecords::Fill(*r, i);
        if (i % 50 == 7)
            r->PerSonalZip_2 = "9999";
        if (i % 500 == 499) {
            SampleRecords::Fill(*r, i - 1);
            r->PerSonalAddress_1 += "X";
        }
    }
    const std::string dict = std::string(ZORVANE_SOURCE_DATA_DIR) + "/zip/zip.dat";

    std::size_t problems = 0, pairs = 0;
    const Timing load = Measure(runs, [&] {
        AddressChecker checker;
        if (!checker.Load(dict))
            std::abort();
    });
    AddressChecker checker;
    checker.Load(dict);
    const Timing check =
        Measure(runs, [&] { problems = CheckCustomerAddresses(checker, book, false).size(); });
    const Timing duplicates = Measure(runs, [&] { pairs = FindDuplicates(book).size(); });

    std::printf("%d customers, %zu dictionary lines, median of %d runs\n", count, checker.RowCount(), runs);
    std::printf("dictionary into the index   %8.1f ms wall %8.1f ms CPU\n", load.wallMs, load.cpuMs);
    std::printf("address check of the book   %8.1f ms wall %8.1f ms CPU  (%zu disagree)\n", check.wallMs,
                check.cpuMs, problems);
    std::printf("  together                  %8.1f ms wall\n", load.wallMs + check.wallMs);
    std::printf("duplicate search            %8.1f ms wall %8.1f ms CPU  (%zu pairs)\n", duplicates.wallMs,
                duplicates.cpuMs, pairs);
    return 0;
}
