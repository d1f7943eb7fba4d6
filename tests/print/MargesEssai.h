#pragma once
// The margins that every printout panel shares (the last ones typed carry over to the next
// printout): each form of the tests starts from the program's and leaves them so.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "print/device/VyxPrinter.h"
#include "print/engine/VclQrReport.h"
#include "print/panel/VclQrImprimante.h"

namespace tvl::test {

class MargesDuProgramme : public ::testing::Environment {
public:
    // Taken before the first test, when no panel has touched them yet.
    void SetUp() override { Valeurs(); }
    static const std::pair<std::array<std::string, 8>, std::array<double, 4>>& Valeurs() {
        static const auto valeurs = std::pair{TQRVCLImprimante::TextesMarges(), TQRVCLImprimante::MargesMinimales()};
        return valeurs;
    }
};
inline ::testing::Environment* const kMargesDuProgramme = ::testing::AddGlobalTestEnvironment(new MargesDuProgramme);

class GardeMarges {
public:
    GardeMarges() { Remettre(); }
    ~GardeMarges() { Remettre(); }
    GardeMarges(const GardeMarges&) = delete;
    GardeMarges& operator=(const GardeMarges&) = delete;

private:
    static void Remettre() {
        TQRVCLImprimante::TextesMarges() = MargesDuProgramme::Valeurs().first;
        TQRVCLImprimante::MargesMinimales() = MargesDuProgramme::Valeurs().second;
    }
};

// The top and bottom margin (the same) that leaves n rows a page, set on the report; 0 when none does.
inline double MargesPourLignes(TQRVCLReport& r, uint32_t n) {
    for (double m = 60; m < 148; m += 0.25) {
        r.SetTopMargin(m);
        r.SetBottomMargin(m);
        r.SetPrinter(VyxPrinter().Handle());
        r.CalculerMiseEnPage();
        r.SetPrinter(nullptr);
        if (r.LignesParPage == n) return m;
    }
    return 0;
}

} // namespace tvl::test
