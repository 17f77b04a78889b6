// How long one password try takes against a verifier with the count the program writes and with
// the most a stored verifier may ask for. Target: the most takes at most about a second.
#include "PasswordVerifier.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

double secondsPerTry(int iterations) {
    const std::string verifier = MakePasswordVerifier("correct horse", iterations);
    const auto start = std::chrono::steady_clock::now();
    const bool accepted = VerifyPassword("wrong horse", verifier);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (accepted)
        std::fprintf(stderr, "a wrong password was accepted\n");
    return took.count();
}

} // namespace

int main() {
    for (int iterations : {DefaultPasswordIterations, MaxPasswordIterations})
        std::printf("%9d iterations: %.3f s per try\n", iterations, secondsPerTry(iterations));
    return 0;
}
