// The identity sheets of the teachers and of the staff on a small base: the rows of one sheet as a
// table of cases (address lines, e-mail rows, what an administrator, an office user and a teacher
// get), the page filling after each sheet, and Tout previewed to PDF and read back: one sheet a page,
// no inspector, no historical teacher, the login row only for the administrator.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "BaseImpressionEssai.h"
#include "controls/Ecran.h"
#include "admin/MotDePasse.h"
#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/sheets/EcnImpFichePersonnel.h"
#include "printouts/sheets/EcnImpRessourceProfesseurIdent.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/structure/TvlClasses.h"

namespace tvl {
namespace {
// apart from the other printouts' tests built in the same unit
namespace fiches_identite {

// Brings a translated ANSI label to UTF-8, the encoding of the text read back from the PDF.
std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }

// The people differ in what the sheets must react to: MARTIN has an e-mail, a mobile number and
// classes where BERNARD has none, DUPUIS has one address line and LEGRAND four, and ANCIEN and
// INSPECTE must stay out of the printouts.
class ImpFichesIdentite : public ::essai::BaseImpressionVide {
protected:
    // the rights of the program itself: who is an administrator
    ::essai::DroitsDuProgramme droits_;
    uint32_t martin = 0, bernard = 0, ancien = 0, dupuis = 0, legrand = 0, inspecteur = 0;

    void SetUp() override {
        BaseImpressionVide::SetUp();
        TTableStockage* profs = UniteProfesseurs().Table();
        ASSERT_TRUE(CreerProfesseur("MARTIN", "Paul"));
        martin = StockageNumeroRecordCourant(profs);
        ASSERT_TRUE(ModifierLoginProfesseur("PMARTIN"));
        // Stored coded, like a real password. The sheet is expected to show only "*****" for it,
        // even to an administrator.
        ASSERT_TRUE(ModifierMotDePasseInternetProfesseur(TMotDePasse::Coder("SECRET", ""), false));
        ASSERT_TRUE(ModifierEmailProfesseur("paul.martin@exemple.fr", 1));
        ASSERT_TRUE(ModifierTelPortableProfesseur("0611223344"));
        ASSERT_TRUE(ModifierAccepteSMSProfesseur(true));
        ASSERT_TRUE(ModifierAdresse1Professeur("3 rue des Lilas"));
        // Three blanks: the case table lists this exact text among the absent ones, so a blank
        // address line must not become a row.
        ASSERT_TRUE(ModifierAdresse2Professeur("   "));
        ASSERT_TRUE(ModifierAdresse3Professeur("Batiment B"));
        ASSERT_TRUE(CreerProfesseur("BERNARD", "Lucie"));
        bernard = StockageNumeroRecordCourant(profs);
        ASSERT_TRUE(CreerProfesseur("ANCIEN", "Louis"));
        ancien = StockageNumeroRecordCourant(profs);
        // Applies to ANCIEN, the record just created. This attribute is what keeps him out of the
        // two pages expected from Tout.
        ASSERT_TRUE(ModifierAttributHistoriqueProfesseur(true));
        // MARTIN head teacher of two classes
        for (const char* c : {"6A", "5B"}) {
            // 6A is created before 5B and the sheet is expected to read "6A, 5B", the creation
            // order and not the alphabetical one.
            ASSERT_TRUE(CreerClasse(c));
            ASSERT_TRUE(ModifierProfPrincipalClasse(martin));
        }

        TTableStockage* agents = UniteAgents().Table();
        ASSERT_TRUE(CreerAgent("DUPUIS", "Jean"));
        dupuis = StockageNumeroRecordCourant(agents);
        ASSERT_TRUE(ModifierAdresse1Agent("1 place du Marche"));
        // DUPUIS has a mobile number and the SMS authorisation, LEGRAND neither: the PDF test
        // expects the SMS box on his page and not on hers.
        ASSERT_TRUE(ModifierTelPortableAgent("0699887766"));
        ASSERT_TRUE(ModifierAutorisationSMSAgent(true));
        ASSERT_TRUE(CreerAgent("LEGRAND", "Eve"));
        legrand = StockageNumeroRecordCourant(agents);
        ASSERT_TRUE(ModifierAdresse1Agent("Residence du Parc"));
        ASSERT_TRUE(ModifierAdresse2Agent("Escalier 4"));
        ASSERT_TRUE(ModifierAdresse3Agent("Appartement 12"));
        ASSERT_TRUE(ModifierAdresse4Agent("BP 7"));
        ASSERT_TRUE(CreerAgent("INSPECTE", "Luc"));
        inspecteur = StockageNumeroRecordCourant(agents);
        if (RecupererFonctionIPR() == 0) CreerFonctionsParDefaut();
        // The function is set on the current agent, so the inspector is made current explicitly
        // after the functions may have been created.
        ASSERT_TRUE(StockageAllerAuRecord(agents, inspecteur));
        ASSERT_TRUE(ModifierFonctionAgent(RecupererFonctionIPR()));
    }

    // Keeps one entry per row, empty ones included, so an index in the result is also the index of
    // the row.
    static std::vector<std::string> Gauches(const TLignesFicheIdentite& f) {
        std::vector<std::string> v;
        for (const LigneFicheIdentite& l : f.Lignes) v.push_back(l.Gauche.Texte());
        return v;
    }
    // Compares whole cells: "6A" would not be found in a cell that reads "6A, 5B".
    static bool Contient(const std::vector<std::string>& v, const std::string& t) { return std::find(v.begin(), v.end(), t) != v.end(); }
    // The administrator's view is chosen by the argument here, so both views of a teacher can be
    // built without connecting another user. The PDF test covers the choice made from the
    // connected user.
    TLignesFicheIdentite FicheProfesseur(uint32_t professeur, bool administrateur) {
        TLignesFicheIdentite f(professeur);
        EXPECT_TRUE(SurEnregistrement(UniteProfesseurs(), professeur, [&] { AjouterFicheProfesseur(f, administrateur); }));
        return f;
    }
    // The rows are added while the agent's record is the one being worked on, since
    // AjouterFichePersonnel receives only the sheet.
    TLignesFicheIdentite FichePersonnel(uint32_t agent) {
        TLignesFicheIdentite f(agent);
        EXPECT_TRUE(SurEnregistrement(UniteAgents(), agent, [&] { AjouterFichePersonnel(f); }));
        return f;
    }
};

TEST_F(ImpFichesIdentite, LignesDUneFicheDeProfesseur) {
    const std::string identifiant = TraduireCle("EcnAffInfosProfesseurIdentIdentifiant");
    const std::string cdt = TraduireCle("EcnAffInfosProfesseurIdentCBAutoriseConsultationCDT");
    const std::string courriels = TraduireCle("EcnAffInfosProfesseurIdentEmailAdministration");
    struct Cas {
        const char* quoi;
        uint32_t* professeur;
        bool administrateur;
        // The first flag covers two labels, the login's and the notebook consultation's, which
        // must appear or vanish together. The second is for the rows on the uses of the e-mail
        // address.
        bool login, courriels;
        std::vector<std::string> presents, absents;
    };
    // MARTIN appears twice with only the administrator flag changed, so a difference between the
    // first two cases comes from that flag alone. BERNARD, with no class, must get the text for a
    // teacher who is no head teacher.
    const Cas cas[] = {
        {"administrator, a teacher with an e-mail address", &martin, true, true, true,
         {"3 rue des Lilas", "Batiment B", "6A, 5B", TraduireCle("EcnImpRessourceProfesseurIdentPrincipalDesClasses")},
         {"   "}},
        {"no administrator: no login, password or notebook rows", &martin, false, false, true, {"6A, 5B"}, {}},
        {"no e-mail address: no rows of its uses", &bernard, true, true, false,
         {TraduireCle("EcnImpRessourceProfesseurIdentNonPrincipal")}, {"6A, 5B"}},
    };
    for (const Cas& c : cas) {
        const TLignesFicheIdentite f = FicheProfesseur(*c.professeur, c.administrateur);
        const std::vector<std::string> g = Gauches(f);
        EXPECT_EQ(Contient(g, identifiant), c.login) << c.quoi;
        EXPECT_EQ(Contient(g, cdt), c.login) << c.quoi;
        EXPECT_EQ(Contient(g, courriels), c.courriels) << c.quoi;
        for (const std::string& t : c.presents) EXPECT_TRUE(Contient(g, t)) << c.quoi << ": " << t;
        for (const std::string& t : c.absents) EXPECT_FALSE(Contient(g, t)) << c.quoi << ": " << t;
        ASSERT_FALSE(f.Lignes.empty());
        EXPECT_EQ(f.Lignes.front().Type, kLigneFicheTitre) << c.quoi;
        EXPECT_EQ(f.Lignes.back().Type, kLigneFicheFinSection) << c.quoi;
        // Each row, titles and section ends included, carries the record number of its teacher.
        for (const LigneFicheIdentite& l : f.Lignes) EXPECT_EQ(l.Enregistrement, *c.professeur) << c.quoi;
    }
    // the password as the teachers' list prints it, next to the login
    const TLignesFicheIdentite f = FicheProfesseur(martin, true);
    // The row is found by the login's value and not by its label, because the password is expected
    // in the right cell of that same row.
    const auto login = std::find_if(f.Lignes.begin(), f.Lignes.end(), [](const LigneFicheIdentite& l) { return l.Gauche.Texte() == "PMARTIN"; });
    ASSERT_NE(login, f.Lignes.end());
    EXPECT_EQ(login->Droite.Texte(), "*****") << "a teacher's password is never printed in clear";
    // the phones' labels row carries the SMS box
    const auto telephones = std::find_if(f.Lignes.begin(), f.Lignes.end(), [](const LigneFicheIdentite& l) { return l.SMS != 0; });
    // The iterator is read on the next line, which is undefined at the end of the list, so a
    // missing row has to stop the test.
    ASSERT_NE(telephones, f.Lignes.end());
    EXPECT_EQ(telephones->Gauche.Texte(), TraduireCle("EcnAffInfosProfesseurIdentTelFixe"));
}

TEST_F(ImpFichesIdentite, LignesDUneFicheDePersonnelEtPages) {
    const TLignesFicheIdentite court = FichePersonnel(dupuis), long_ = FichePersonnel(legrand);
    // One address line against four gives the 3 extra rows. DUPUIS's mobile number, which LEGRAND
    // lacks, must therefore not change the number of rows.
    EXPECT_EQ(long_.Lignes.size(), court.Lignes.size() + 3) << "address lines 2 to 4";
    const std::vector<std::string> g = Gauches(court);
    EXPECT_TRUE(Contient(g, TraduireCle("EcnImpFicheCiviliteNomPrenoms")));
    // Index 6 is the seventh row, where the value of the names stands. A row added or removed
    // above it moves that value and breaks this check.
    EXPECT_EQ(court.Lignes.front().Gauche.Texte(), Gauches(court)[6]) << "the title and the names' value alike";
    // the page filled after a sheet: none when exactly full
    struct Cas {
        uint32_t lignes, parPage, apres;
    };
    // With 25 rows a page, 20 rows are completed to 25, 25 stay as they are, and 26 run onto a
    // second page and are completed to 50. With 0 rows a page there is nothing to complete to, and
    // the 7 rows stay 7.
    for (const Cas c : {Cas{20, 25, 25}, Cas{25, 25, 25}, Cas{26, 25, 50}, Cas{7, 0, 7}}) {
        TLignesFicheIdentite f;
        f.Vides(c.lignes);
        f.CompleterPage(c.parPage);
        EXPECT_EQ(f.Lignes.size(), c.apres) << c.lignes << " rows, " << c.parPage << " a page";
    }
}

// Tout previewed to PDF and read back, page by page.
template <class Fiche> std::vector<std::string> ToutEnPdf(const std::string& nom, ResultatPassage& passage) {
    // The form is built here, so it takes the user connected at the time of the call: a test that
    // wants another user's printout connects first. The checks are EXPECT because the function
    // returns a value, and a failure does not stop the steps that follow.
    Fiche fiche;
    EXPECT_TRUE(fiche.Erreur.empty()) << fiche.Erreur;
    fiche.show();
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    // Near the left edge, on the indicator: a radio button ignores clicks beyond its indicator and
    // text.
    QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(p->RadioTout->isChecked());
    test::SauverImage(&fiche, nom + "-fenetre");
    const std::string pdf = test::DossierArtefacts() + "/" + nom + ".pdf";
    // Takes the place of the preview and writes the report to files. It has to be in place before
    // the click on the preview button.
    fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
        EXPECT_TRUE(r.ExportPdf(pdf));
        r.ExportPng(test::DossierArtefacts() + "/" + nom, 60);
    };
    QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
    // Copied out because the form is destroyed when the function returns.
    passage = fiche.DernierPassage;
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    return ::essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
}

TEST_F(ImpFichesIdentite, ToutEnPdfUneFicheParPage) {
    test::ImprimantesEssai imprimantes;
    ResultatPassage passage;
    const std::vector<std::string> personnels = ToutEnPdf<TFicheImpFichePersonnel>("fiches-personnels-administrateur", passage);
    // The expected number is counted in the base and not written as 2, so any other staff member
    // it may hold is accounted for.
    ASSERT_EQ(personnels.size(), size_t(CompterAgentsSaufInspecteurs()));
    // Also protects the remainder below from a division by zero.
    ASSERT_GT(passage.LignesParPage, 0u);
    EXPECT_EQ(passage.Lignes % passage.LignesParPage, 0u) << "each sheet fills its page";
    for (const char* nom : {"DUPUIS", "LEGRAND"}) {
        // The page is searched by name, so this loop does not depend on the order of the sheets.
        const auto page = std::find_if(personnels.begin(), personnels.end(), [&](const std::string& p) { return p.find(nom) != std::string::npos; });
        ASSERT_NE(page, personnels.end()) << nom;
        EXPECT_NE(page->find(Utf8(TraduireCle("EcnAffInfosPersonnelIdentIdentite"))), std::string::npos) << *page;
        // The label is searched together with the " )" that follows it on the page, not on its
        // own.
        const bool sms = page->find(Utf8(TraduireCle("TvlColonSMSAutoriseCourt")) + " )") != std::string::npos;
        // Checks both directions: the box must be present for DUPUIS and absent for LEGRAND.
        EXPECT_EQ(sms, std::string(nom) == "DUPUIS") << "the SMS box only with a mobile number\n" << *page;
    }
    for (const std::string& p : personnels) EXPECT_EQ(p.find("INSPECTE"), std::string::npos) << "an inspector";

    const std::string identifiant = Utf8(TraduireCle("EcnAffInfosProfesseurIdentIdentifiant"));
    // The same passage variable is filled again, so the checks on the staff's row counts have to
    // come before this call.
    const std::vector<std::string> profs = ToutEnPdf<TFicheImpRessourceProfesseurIdent>("fiches-professeurs-administrateur", passage);
    ASSERT_EQ(profs.size(), 2u) << "MARTIN and BERNARD, not the historical teacher nor the default one";
    EXPECT_NE(profs[0].find("BERNARD"), std::string::npos) << "sorted as the list sorts\n" << profs[0];
    EXPECT_NE(profs[1].find("MARTIN"), std::string::npos) << profs[1];
    EXPECT_NE(profs[1].find("PMARTIN"), std::string::npos) << "the administrator's login row\n" << profs[1];
    EXPECT_NE(profs[1].find(identifiant), std::string::npos);
    EXPECT_NE(profs[1].find("6A, 5B"), std::string::npos) << profs[1];

    // an office user who is no administrator: the same sheets without the web access
    ASSERT_TRUE(connexion_.Connecter(::essai::kSecretaire));
    const std::vector<std::string> bureau = ToutEnPdf<TFicheImpRessourceProfesseurIdent>("fiches-professeurs-secretaire", passage);
    ASSERT_EQ(bureau.size(), 2u);
    // Page 1 is MARTIN's, as in the administrator's printout. The classes checked below show that
    // his sheet is really there, so the missing login is not due to an empty page.
    EXPECT_EQ(bureau[1].find("PMARTIN"), std::string::npos) << bureau[1];
    EXPECT_EQ(bureau[1].find(identifiant), std::string::npos) << bureau[1];
    EXPECT_NE(bureau[1].find("6A, 5B"), std::string::npos) << bureau[1];
    // Covers all three printouts: none of them may have raised a message. front() is evaluated
    // only on failure, when the list is not empty.
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace fiches_identite
} // namespace
} // namespace tvl
