// The inspectors' identity sheets on a small base: the rows of one sheet as a table of cases (the
// address lines, the teachers of the inspector's disciplines or one empty row, the login and the
// password as the inspectors' list prints them for the administrator and for a teacher), and Tout
// previewed to PDF and read back: one sheet a page, no other staff member.
#include <gtest/gtest.h>

#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "BaseImpressionEssai.h"
#include "UtilisateursEssai.h"
#include "admin/MotDePasse.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/sheets/EcnImpFicheIP.h"
#include "tables/NumerosTables.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlDiscipline.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlOrdresProfesseur.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationAgentDiscipline.h"

namespace tvl {
namespace {
// apart from the other printouts' tests built in the same unit
namespace fiche_inspecteur {

// Translated labels are ANSI bytes while the text read back from the PDF is UTF-8, so a label with
// an accent would not be found without this conversion.
std::string Utf8(const std::string& ansi) { return win::ToQString(ansi).toStdString(); }

// The creation and modification calls work on the current record of a table, so SetUp finishes one
// person before it creates the next. The base ends with two inspectors, one with teachers in her
// disciplines and one without, and a staff member who is not an inspector.
class ImpFicheInspecteur : public ::essai::BaseImpressionVide {
protected:
    ::essai::DroitsDuProgramme droits_;
    // Record numbers, 0 until SetUp has stored the created ones.
    uint32_t martin = 0, bernard = 0, langues = 0, seul = 0, agent = 0;

    // Created in this order, the links walk ANG before ESP.
    uint32_t Discipline(const char* code) {
        EXPECT_TRUE(CreerDiscipline(code, code));
        // Read straight after the creation, while the new discipline is still the current record.
        return StockageNumeroRecordCourant(UniteDisciplines().Table());
    }
    // Creates the agent, gives it the inspectors' function, links the disciplines and leaves the
    // agent current, so that the caller can go on with the address or the login. The checks are
    // EXPECT because an ASSERT cannot be used in a function that returns a value.
    uint32_t Inspecteur(const char* nom, const char* prenom, std::vector<uint32_t> disciplines) {
        EXPECT_TRUE(CreerAgent(nom, prenom));
        const uint32_t a = StockageNumeroRecordCourant(UniteAgents().Table());
        EXPECT_TRUE(ModifierFonctionAgent(RecupererFonctionIPR()));
        TTableauIndices liens;
        for (uint32_t d : disciplines) liens.AjouterEnFin(d);
        if (!disciplines.empty()) {
            EXPECT_TRUE(CreerRelationsAgentDiscipline(a, &liens));
        }
        // The ModifierAdresse1Agent and similar calls in SetUp name no record: they need this
        // agent to be the current one on return.
        EXPECT_TRUE(StockageAllerAuRecord(UniteAgents().Table(), a));
        return a;
    }

    void SetUp() override {
        BaseImpressionVide::SetUp();
        // Inspecteur gives each agent the number RecupererFonctionIPR returns, so that function
        // has to exist before the first inspector is created.
        if (RecupererFonctionIPR() == 0) CreerFonctionsParDefaut();
        const uint32_t anglais = Discipline("ANG"), espagnol = Discipline("ESP"), latin = Discipline("LAT");
        ASSERT_TRUE(CreerProfesseur("MARTIN", "Paul"));
        martin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        ASSERT_TRUE(CreerProfesseur("BERNARD", "Lucie"));
        bernard = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        ASSERT_TRUE(ModifierDisciplineProfesseur(martin, anglais));
        ASSERT_TRUE(ModifierDisciplineProfesseur(bernard, espagnol));
        // the teachers discipline by discipline in the order of the links, not by name as the screen
        langues = Inspecteur("LANGUES", "Anne", {espagnol, anglais});
        ASSERT_TRUE(ModifierAdresse1Agent("Rectorat"));
        // A line of blanks only: the expected address goes from "Rectorat" straight to "Bureau
        // 12", with no row between them.
        ASSERT_TRUE(ModifierAdresse2Agent("  "));
        ASSERT_TRUE(ModifierAdresse3Agent("Bureau 12"));
        ASSERT_TRUE(ModifierEmailAgent("anne.langues@exemple.fr"));
        ASSERT_TRUE(ModifierLoginAgent("ALANGUES"));
        // The password is stored coded, so "ACADEMIE" on the administrator's sheet shows that the
        // printout decoded it.
        ASSERT_TRUE(ModifierMotDePasseCodeAgent(TMotDePasse::Coder("ACADEMIE", "")));
        // From here the agent calls change SEUL. No teacher is given his discipline LAT, which
        // leads to the single empty row, and he gets neither login nor password.
        seul = Inspecteur("SEUL", "Marc", {latin});
        ASSERT_TRUE(ModifierAdresse1Agent("Inspection"));
        // He gets no inspector function: the PDF test looks for his name on each page and must not
        // find it.
        ASSERT_TRUE(CreerAgent("DUPUIS", "Jean"));
        agent = StockageNumeroRecordCourant(UniteAgents().Table());
    }

    // Builds the rows of one sheet without any window. The login and password cells depend on who
    // is connected during this call, so a case has to connect its user before it.
    static TLignesFicheIdentite Fiche(uint32_t inspecteur) {
        TLignesFicheIdentite f(inspecteur);
        EXPECT_TRUE(SurEnregistrement(UniteAgents(), inspecteur, [&] { AjouterFicheInspecteur(f); }));
        return f;
    }
    // The value rows under a label, up to the next label or the box's end.
    static std::vector<std::string> SousLeLibelle(const TLignesFicheIdentite& f, const std::string& libelle) {
        // Each row becomes "left|right", so "Rectorat|" is a row with an empty right cell and "|"
        // a wholly empty row. A missing label gives "(no label)", which cannot be confused with a
        // label that has no row under it, an empty list.
        std::vector<std::string> v;
        // The Libelle flag is tested too, so a value that happens to read like the label is not
        // taken for it.
        auto i = std::find_if(f.Lignes.begin(), f.Lignes.end(), [&](const LigneFicheIdentite& l) { return l.Libelle && l.Gauche.Texte() == libelle; });
        if (i == f.Lignes.end()) return {"(no label)"};
        for (++i; i != f.Lignes.end() && i->Type == kLigneFicheChamp && !i->Libelle; ++i) v.push_back(i->Gauche.Texte() + "|" + i->Droite.Texte());
        return v;
    }
};

TEST_F(ImpFicheInspecteur, LignesDUneFiche) {
    const std::string adresse = TraduireCle("TvlConstAdresse"), profs = TraduireCle("EcnAffInfosIPIdentLabelProf");
    const std::string identifiants = TraduireCle("TvlColonIdentifiant");
    const std::string nomMartin = FormaterNomProfesseur(martin, true, 2);
    const std::string nomBernard = FormaterNomProfesseur(bernard, true, 2);
    struct Cas {
        const char* quoi;
        uint32_t* inspecteur;
        bool professeur;  // a teacher logged in
        std::vector<std::string> adresse, professeurs, identifiants;
    };
    // LANGUES was linked to ESP first and ANG second, yet MARTIN, the ANG teacher, is expected
    // before BERNARD: the order the links were passed in does not count.
    const Cas cas[] = {
        {"administrator: the password decoded, the teachers discipline by discipline", &langues, false, {"Rectorat|", "Bureau 12|"},
         {nomMartin + "|", nomBernard + "|"}, {"ALANGUES|ACADEMIE"}},
        {"a teacher: no login, the password hidden", &langues, true, {"Rectorat|", "Bureau 12|"}, {nomMartin + "|", nomBernard + "|"}, {"|*****"}},
        {"only the first address line, no teacher in the discipline: one empty row", &seul, false, {"Inspection|"}, {"|"}, {}},
    };
    for (const Cas& c : cas) {
        // The teacher is connected only while the sheet is built. The next case expects the
        // administrator's view again, so the session is changed back before any row is compared.
        if (c.professeur) {
            ASSERT_TRUE(connexion_.ConnecterProfesseurSansFenetre(martin));
        }
        const TLignesFicheIdentite f = Fiche(*c.inspecteur);
        if (c.professeur) {
            ASSERT_TRUE(connexion_.ConnecterProfesseurSansFenetre(0));
        }
        EXPECT_EQ(SousLeLibelle(f, adresse), c.adresse) << c.quoi;
        EXPECT_EQ(SousLeLibelle(f, profs), c.professeurs) << c.quoi;
        // An empty list means that the case does not look at these rows, not that none are
        // expected.
        if (!c.identifiants.empty()) {
            EXPECT_EQ(SousLeLibelle(f, identifiants), c.identifiants) << c.quoi;
        }
        // Stops the test here, since front() and back() on an empty list are undefined.
        ASSERT_FALSE(f.Lignes.empty());
        EXPECT_EQ(f.Lignes.front().Type, kLigneFicheTitre) << c.quoi;
        EXPECT_EQ(f.Lignes.back().Type, kLigneFicheFinSection) << c.quoi;
        EXPECT_EQ(std::count_if(f.Lignes.begin(), f.Lignes.end(), [](const LigneFicheIdentite& l) { return l.Type == kLigneFicheFinSection; }), 2)
            << "the identity box and the academic one";
        EXPECT_TRUE(std::none_of(f.Lignes.begin(), f.Lignes.end(), [](const LigneFicheIdentite& l) { return l.SMS != 0; })) << "no SMS box";
    }
}

TEST_F(ImpFicheInspecteur, ToutEnPdfUneFicheParPage) {
    // Declared before the form, so it is destroyed after it.
    test::ImprimantesEssai imprimantes;
    TFicheImpFicheInspecteur fiche(DemandeImpLignes<LigneListeAgents>{});
    ASSERT_TRUE(fiche.Erreur.empty()) << fiche.Erreur;
    fiche.show();
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    // The click is aimed near the left edge because a radio button reacts only on its indicator
    // and text, which the centre of a wide button can miss.
    QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(p->RadioTout->isChecked());
    const std::string pdf = test::DossierArtefacts() + "/fiches-inspecteurs-administrateur.pdf";
    // Must be set before the preview button is clicked: the handler receives the finished report
    // and writes it to files.
    fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
        EXPECT_TRUE(r.ExportPdf(pdf));
        r.ExportPng(test::DossierArtefacts() + "/fiches-inspecteurs-administrateur", 60);
    };
    QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
    const ResultatPassage passage = fiche.DernierPassage;
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    // With 0 rows a page the next check would accept an empty printout, since 2 * 0 is 0.
    ASSERT_GT(passage.LignesParPage, 0u);
    // Two inspectors give two sheets, each completed to exactly one page of rows.
    EXPECT_EQ(passage.Lignes, 2 * passage.LignesParPage) << "each sheet fills its page, no blank one";
    const std::vector<std::string> pages = ::essai::PagesTextePdf(test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"}));
    // The checks below index pages 0 and 1, so a wrong count has to end the test.
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(pages[0].find("LANGUES"), std::string::npos) << "sorted as the list sorts\n" << pages[0];
    EXPECT_NE(pages[0].find("ALANGUES"), std::string::npos) << pages[0];
    EXPECT_NE(pages[0].find("ACADEMIE"), std::string::npos) << "decoded for the administrator\n" << pages[0];
    EXPECT_NE(pages[0].find("MARTIN"), std::string::npos) << pages[0];
    EXPECT_LT(pages[0].find("MARTIN"), pages[0].find("BERNARD")) << "ANG's teacher first\n" << pages[0];
    EXPECT_NE(pages[0].find(Utf8(TraduireCle("EcnAffInfosIPAcademie"))), std::string::npos) << pages[0];
    EXPECT_NE(pages[1].find("SEUL"), std::string::npos) << pages[1];
    for (const std::string& pg : pages) EXPECT_EQ(pg.find("DUPUIS"), std::string::npos) << "a staff member\n" << pg;
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace fiche_inspecteur
} // namespace
} // namespace tvl
