#pragma once
// The printouts the per-pupil batch makes, on the timetable fixture's pupils with the supervisor
// logged in: the messages shown kept (a question answered yes), the wait windows counted, the office
// printer writing the test's own PDF, the printout's saved options emptied before and after.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "controls/Patience.h"
#include "controls/VclDialogue.h"
#include "marks/ConnexionNotes.h"
#include "platform/windows/CodePages.h"
#include "print/MargesEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "tables/EssaiCours.h"

namespace essai {

class ImpressionLotEssai : public EssaiEmploiDuTemps {
protected:
    explicit ImpressionLotEssai(const char* options) : options_(options) {}

    ConnexionNotes connexion;
    GardeCrochet<tvl::TProcAfficherMessage> messages_{tvl::ProcAfficherMessage};
    GardeCrochet<tvl::TProcAttente> attente_{tvl::ProcPatienterPendantMethode};
    tvl::test::ImprimantesEssai imprimantes_;
    std::vector<std::string> messages;
    int attentes = 0;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(kSuperviseur));
        tvl::ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            if (boutons & tvl::mbOK) messages.push_back(t);
            return int((boutons & tvl::mbOK) ? tvl::vcl::mrOk : tvl::vcl::mrYes);
        };
        tvl::ProcPatienterPendantMethode = [this](const std::string&, const std::function<void()>& p) {
            ++attentes;
            p();
        };
        ViderOptions();
        tvl::VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
    }
    void TearDown() override {
        ViderOptions();
        EssaiEmploiDuTemps::TearDown();
    }
    void ViderOptions() const {
        if (tvl::TProprietes* p = tvl::ObtenirProprietesImpression().ObtenirProprietes(options_)) p->Vider();
    }
    static std::string Pdf() { return tvl::test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string U(const std::string& texte) { return tvl::win::ToQString(texte).toStdString(); }
    static std::string Tout() {
        std::string s;
        for (int p = 1; p <= tvl::test::PagesImprimees(); ++p) s += tvl::test::PageImprimee(p);
        return s;
    }

private:
    const char* options_;
};

} // namespace essai
