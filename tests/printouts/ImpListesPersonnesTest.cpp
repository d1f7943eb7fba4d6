// The teachers, guardians and staff list printouts on a small base: the teachers' password headings
// over the printed columns, the passwords and logins as an administrator and with a teacher logged
// in (and which of them the column chooser offers), and Tout previewed to PDF: no historical teacher,
// one row per named guardian, no inspector. The teachers' preview list of printed columns keeps a
// long title while its cell has half of it. Each prints the request it is given, without its screen.
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <functional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "dialogs/ColonnesListes.h"
#include "foundation/Codage.h"
#include "objectdb/Traduction.h"
#include "print/PagesDessineesEssai.h"
#include "print/panel/VclQrImprimante.h"
#include "printouts/lists/EcnImpListeIP.h"
#include "printouts/lists/EcnImpListePersonnel.h"
#include "printouts/lists/EcnImpListeProfesseur.h"
#include "printouts/lists/EcnImpListeResponsable.h"
#include "tables/EssaiTables.h"
#include "tables/UniteTable.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlFonctions.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl {
namespace {

// Each case gives the printed columns in order and the column whose title is asked for. A group
// heading is expected only where the web password is directly followed by the offline one. With
// {nom, internet, dravo} the group runs from 2 to 3, while {internet, nom, dravo} and {dravo,
// internet} give none, because a heading there would cover a foreign column or stand over the pair
// in the wrong order.
TEST(TitreIdentifiantsProfesseur, AucunIntituleNEnCouvreUnAutre) {
    // Column codes as the teachers' printout numbers them: 8 and 9 are also what Identifiants
    // passes to TexteImpListeProfesseur for the login and the password.
    constexpr int login = 8, internet = 9, dravo = 10, nom = 2;
    struct Cas {
        const char* quoi;
        std::vector<int> imprimes;
        int code;
        bool groupe;
        // Places among the printed columns, counted from 1 and not column codes: in {login,
        // internet, dravo} the two passwords stand at 2 and 3. Both are 0 in the cases without a
        // group.
        int premiere, derniere;
        const char* ligne1;
    };
    const Cas cas[] = {
        {"login of the three: its own caption", {login, internet, dravo}, login, false, 0, 0, ""},
        {"web password of the three: the passwords heading", {login, internet, dravo}, internet, true, 2, 3, "EcnProfesseurMotDePasseEns"},
        {"offline password of the three", {login, internet, dravo}, dravo, true, 2, 3, "EcnProfesseurMotDePasseDravo"},
        {"two passwords side by side", {nom, internet, dravo}, internet, true, 2, 3, "EcnProfesseurMotDePasseEns"},
        {"two passwords apart", {internet, nom, dravo}, internet, false, 0, 0, ""},
        {"two passwords apart, the other", {internet, nom, dravo}, dravo, false, 0, 0, ""},
        {"offline password first", {dravo, internet}, internet, false, 0, 0, ""},
        {"login and web password alone", {login, internet}, login, false, 0, 0, ""},
        {"web password alone", {internet}, internet, false, 0, 0, ""},
    };
    for (const Cas& c : cas) {
        const TitreColonneProfesseur t = TitreIdentifiantsProfesseur(c.code, c.imprimes);
        EXPECT_EQ(t.Groupe, c.groupe) << c.quoi;
        // Without a group the remaining fields are not compared, so the zeros and the empty key in
        // those cases are mere fillers.
        if (!c.groupe) continue;
        EXPECT_EQ(t.Premiere, c.premiere) << c.quoi;
        EXPECT_EQ(t.Derniere, c.derniere) << c.quoi;
        EXPECT_EQ(t.CleGroupe, "EcnProfesseurMotsDePasse") << c.quoi;
        EXPECT_EQ(t.CleLigne1, c.ligne1) << c.quoi;
    }
}

// The small base shared by the tests below, rebuilt for each: a current and a historical teacher,
// three guardians in two records, a staff member and an inspector. The table functions work on the
// current record, so the fixture keeps record numbers and the tests go back to them before reading
// a cell.
class ImpListesPersonnes : public ::testing::Test {
protected:
    ::essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    ::essai::ConnexionEssai connexion_;
    ::essai::DroitsDuProgramme droits_;
    std::vector<std::string> messages;
    // Record numbers taken straight after each creation, while the new record is still the current
    // one. The next creation in the same table moves on to another record.
    uint32_t martin = 0, historique = 0, responsables = 0, agent = 0, inspecteur = 0;

    void SetUp() override {
        // Messages are collected and answered with OK, so no dialog waits for a click and a test
        // can check at its end that nothing was reported.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ::essai::InstallerInterlocuteurLocal();
        ASSERT_TRUE(connexion_.Connecter(::essai::kSuperviseur));
        ASSERT_TRUE(CreerProfesseur("MARTIN", "Paul"));
        martin = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        // The login and password must be set before ANCIEN is created, since they go to the
        // current teacher. The password is handed over coded, not as plain text.
        ASSERT_TRUE(ModifierLoginProfesseur("PMARTIN"));
        ASSERT_TRUE(ModifierMotDePasseInternetProfesseur(TMotDePasse::Coder("SECRET", ""), false));
        ASSERT_TRUE(CreerProfesseur("ANCIEN", "Louis"));
        historique = StockageNumeroRecordCourant(UniteProfesseurs().Table());
        ASSERT_TRUE(ModifierAttributHistoriqueProfesseur(true));
        // a record with two guardians, one with a single one
        Responsables deux{};
        // R counts from 0 here, whereas the guardian number given to TexteImpListeResponsable
        // counts from 1: DURAND, stored in R[1], is read back as guardian 2.
        deux.R[0].Nom.Affecter("DUPONT");
        deux.R[0].Prenoms.Affecter("Anne");
        deux.R[0].TelBureau.Affecter("0102030405");
        deux.R[1].Nom.Affecter("DURAND");
        deux.R[1].Prenoms.Affecter("Marc");
        ASSERT_TRUE(CreerResponsables(deux));
        responsables = StockageNumeroRecordCourant(UniteResponsables().Table());
        // The second guardian stays blank, so this record gives a single printed row. With the two
        // of the record above, the whole list makes three.
        Responsables un{};
        un.R[0].Nom.Affecter("LEROY");
        ASSERT_TRUE(CreerResponsables(un));
        ASSERT_TRUE(CreerAgent("DUPUIS", "Jean"));
        agent = StockageNumeroRecordCourant(UniteAgents().Table());
        ASSERT_TRUE(ModifierLoginAgent("JDUPUIS"));
        ASSERT_TRUE(ModifierMotDePasseCodeAgent(TMotDePasse::Coder("AGENT", "")));
        ASSERT_TRUE(CreerAgent("INSPECTE", "Luc"));
        inspecteur = StockageNumeroRecordCourant(UniteAgents().Table());
        // The inspector function has to exist before it can be assigned; 0 means there is none
        // yet, and the default functions are then created.
        if (RecupererFonctionIPR() == 0) CreerFonctionsParDefaut();
        // Makes INSPECTE current again, so that the function assigned below goes to this agent
        // whatever the steps in between did to the current record. That function is what puts the
        // agent in the inspectors list and keeps them out of the staff list.
        ASSERT_TRUE(StockageAllerAuRecord(UniteAgents().Table(), inspecteur));
        ASSERT_NE(RecupererFonctionIPR(), 0u);
        ASSERT_TRUE(ModifierFonctionAgent(RecupererFonctionIPR()));
    }
    void TearDown() override { FermerBase(); }

    // The printed texts of the identifiers, each record made current first.
    std::vector<std::string> Identifiants() {
        // The result holds login then password for the teacher, the guardian and the staff member,
        // in that order; the tests rely on these six places. The codes do not run alike: for
        // guardians 18 is the login and 17 the password, for staff 17 is the login and 18 the
        // password.
        std::vector<std::string> v;
        EXPECT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), martin));
        v.push_back(TexteImpListeProfesseur(8));
        v.push_back(TexteImpListeProfesseur(9));
        EXPECT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), responsables));
        v.push_back(TexteImpListeResponsable(18, 1));
        v.push_back(TexteImpListeResponsable(17, 1));
        EXPECT_TRUE(StockageAllerAuRecord(UniteAgents().Table(), agent));
        v.push_back(TexteImpListePersonnel(17));
        v.push_back(TexteImpListePersonnel(18));
        return v;
    }
    static bool Offerte(uint8_t genre, const char* nom) {
        // Which columns are offered depends on who is connected, so availability is worked out
        // anew at each call. The search then makes the found column the current row, which is why
        // the flags are read after it and only if it succeeded. An unknown column name gives false
        // too.
        AppliquerDisponibiliteColonnes();
        return ChercherColonneListe(genre, nom) && (LigneCouranteColonnes().Drapeaux & kColonneDisponible);
    }
};

TEST_F(ImpListesPersonnes, IdentifiantsSelonQuiEstConnecte) {
    const std::vector<std::string> admin = Identifiants();
    EXPECT_EQ(admin[0], "PMARTIN");
    EXPECT_EQ(admin[1], "*****") << "a teacher's password is never printed, not even for the administrator";
    // The fixture sets no login or password for the guardians, so there is no known value to
    // compare with: the checks ask only for a text that is present and not masked.
    EXPECT_FALSE(admin[2].empty()) << "a guardian's login, decoded";
    EXPECT_NE(admin[3], "*****");
    EXPECT_FALSE(admin[3].empty()) << "a guardian's password, decoded";
    EXPECT_EQ(admin[4], "JDUPUIS");
    EXPECT_EQ(admin[5], "AGENT");
    EXPECT_TRUE(Offerte(14, "ColResponsableMotDePasse"));
    EXPECT_TRUE(Offerte(14, "ColResponsableLogin"));
    // What a cell prints and what the chooser offers are separate rules: the staff password is
    // withheld from the chooser here although its cell has just been read decoded for the same
    // user.
    EXPECT_FALSE(Offerte(3, "ColProfLoginInternet"));
    EXPECT_FALSE(Offerte(21, "ColPersonnelMotDePasse"));

    ASSERT_TRUE(connexion_.ConnecterProfesseurSansFenetre(martin));
    const std::vector<std::string> professeur = Identifiants();
    // With a teacher connected the logins come out empty and the passwords as stars. This holds
    // for the teacher's own login too, as the record read is the one that is connected.
    EXPECT_EQ(professeur, (std::vector<std::string>{"", "*****", "", "*****", "", "*****"}));
    EXPECT_FALSE(Offerte(14, "ColResponsableMotDePasse"));
    EXPECT_FALSE(Offerte(14, "ColResponsableLogin"));
    // Zero stands for no teacher, which ends the teacher's session before the fixture is taken
    // down.
    ASSERT_TRUE(connexion_.ConnecterProfesseurSansFenetre(0));
}

TEST_F(ImpListesPersonnes, CellulesDesResponsables) {
    // Both guardians live in this one record, so it is made current once and the second argument
    // picks the person.
    ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), responsables));
    EXPECT_EQ(TexteImpListeResponsable(12, 1), "01 02 03 04 05") << "the work phone in pairs";
    EXPECT_EQ(TexteImpListeResponsable(1, 2), "DURAND");
    EXPECT_EQ(TexteImpListeResponsable(20, 1), "1") << "the first guardian gets the report cards";
}

// The preview list has one title row, on which a long title folds over two lines: it stays while the
// cell is at least half its width plus 8 pixels (the printed pages' rule, whole width, would drop it).
TEST_F(ImpListesPersonnes, TitresDeLApercuDesProfesseurs) {
    TFicheImpListeProfesseur fiche;
    QImage image(400, 40, QImage::Format_RGB32);
    vcl::TCanvas canvas;
    canvas.Begin(&image);
    // Bold must be set before the width is measured, because the function under test measures on
    // this same canvas: with another font the limits computed below would not be its own.
    canvas.Font.SetStyle(vcl::fsBold);
    const std::string plein = TraduireCle("TvlColonNumTelFixeLong"), court = TraduireCle("TvlColonNumTelFixeCourt");
    ASSERT_NE(plein, court) << "the fixture: a column with two titles";
    // Half is rounded up so that the limit falls on a whole pixel. For w = 101 it is 51: a cell of
    // 59 leaves 51 after the 8 pixels and keeps the long title, while 58 leaves 50, less than half
    // of 101, and takes the short one.
    const int32_t w = canvas.TextWidth(plein), moitie = (w + 1) / 2;
    struct Cas {
        const char* quoi;
        int32_t largeur;
        const std::string& attendu;
    };
    const Cas cas[] = {
        {"the whole title fits", w + 8, plein},
        {"three quarters of it", (w * 3) / 4 + 8, plein},
        {"half of it", moitie + 8, plein},
        {"less than half", moitie + 7, court},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TitreApercuListeProfesseur(*fiche.Colonnes, "ColProfNumTelFixe", canvas, c.largeur), c.attendu)
            << c.quoi << " (" << c.largeur << " of " << w << ")";
    canvas.End();
}

// Tout of each printout previewed to PDF and read back.
template <class Fiche> std::string ToutEnPdf(const std::string& nom, uint32_t& lignes) {
    Fiche fiche;
    EXPECT_TRUE(fiche.Erreur.empty()) << fiche.Erreur;
    fiche.show();
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    // The click lands near the left edge, on the button's mark. The default point is the middle of
    // the widget, which can lie beyond the label and then selects nothing.
    QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
    const std::string pdf = test::DossierArtefacts() + "/" + nom + ".pdf";
    // Takes the place of the preview window: the report is exported while the click on the preview
    // button is being handled, so the file and the row count are ready when that click returns.
    // The captured names must outlive the click.
    fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
        EXPECT_TRUE(r.ExportPdf(pdf));
        r.ExportPng(test::DossierArtefacts() + "/" + nom, 60);
    };
    QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
    lignes = fiche.DernierPassage.Lignes;
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    // The layout option keeps the cells of a row on one line, and the final dash sends the text to
    // standard output, from where it is returned.
    return test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
}

TEST_F(ImpListesPersonnes, ToutEnPdf) {
    test::ImprimantesEssai imprimantes;
    uint32_t n = 0;
    const std::string profs = ToutEnPdf<TFicheImpListeProfesseur>("imp-liste-professeurs", n);
    EXPECT_EQ(n, 1u);
    EXPECT_NE(profs.find("MARTIN"), std::string::npos) << profs;
    EXPECT_EQ(profs.find("ANCIEN"), std::string::npos) << "historical";
    const std::string resp = ToutEnPdf<TFicheImpListeResponsable>("imp-liste-responsables", n);
    EXPECT_EQ(n, 3u) << "one row per named guardian";
    for (const char* r : {"DUPONT", "DURAND", "LEROY"}) EXPECT_NE(resp.find(r), std::string::npos) << r << "\n" << resp;
    const std::string pers = ToutEnPdf<TFicheImpListePersonnel>("imp-liste-personnels", n);
    // The staff count is compared with the table's own count rather than a fixed number; the two
    // name checks that follow tell which agents were printed.
    EXPECT_EQ(n, CompterAgentsSaufInspecteurs());
    EXPECT_NE(pers.find("DUPUIS"), std::string::npos) << pers;
    EXPECT_EQ(pers.find("INSPECTE"), std::string::npos) << "an inspector";
    // The text after the check is evaluated only when it fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// The inspectors list: its login and password printed as the list shows them (the password decoded
// for the administrator, hidden and the login empty for a teacher), and Tout to PDF: the inspector,
// no other staff member.
TEST_F(ImpListesPersonnes, ListeDesInspecteurs) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteAgents().Table(), inspecteur));
    ASSERT_TRUE(ModifierLoginAgent("LINSPECTE"));
    ASSERT_TRUE(ModifierMotDePasseCodeAgent(TMotDePasse::Coder("ACADEMIE", "")));
    // Reads name, login and password, codes 2, 14 and 15. The record is made current at each call,
    // so the second reading does not depend on where the change of user left the table.
    auto identifiants = [this] {
        EXPECT_TRUE(StockageAllerAuRecord(UniteAgents().Table(), inspecteur));
        return std::vector<std::string>{TexteImpListeInspecteur(2), TexteImpListeInspecteur(14), TexteImpListeInspecteur(15)};
    };
    EXPECT_EQ(identifiants(), (std::vector<std::string>{"INSPECTE", "LINSPECTE", "ACADEMIE"}));
    ASSERT_TRUE(connexion_.ConnecterProfesseurSansFenetre(martin));
    EXPECT_EQ(identifiants(), (std::vector<std::string>{"INSPECTE", "", "*****"}));
    // Back to the administrator before the printout is opened, so that it is not made under the
    // teacher's restrictions.
    ASSERT_TRUE(connexion_.ConnecterProfesseurSansFenetre(0));

    test::ImprimantesEssai imprimantes;
    // An empty request: no rows and no selection are handed over, and Tout has to find the
    // inspector in the table by itself.
    TFicheImpListeInspecteur fiche(DemandeImpLignes<LigneListeAgents>{});
    ASSERT_TRUE(fiche.Erreur.empty()) << fiche.Erreur;
    fiche.show();
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    QTest::mouseClick(p->RadioTout, Qt::LeftButton, {}, QPoint(5, 5));
    const std::string pdf = test::DossierArtefacts() + "/imp-liste-inspecteurs.pdf";
    fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) {
        EXPECT_TRUE(r.ExportPdf(pdf));
        r.ExportPng(test::DossierArtefacts() + "/imp-liste-inspecteurs", 60);
    };
    QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
    EXPECT_EQ(fiche.DernierPassage.Lignes, 1u);
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    const std::string texte = test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
    EXPECT_NE(texte.find("INSPECTE"), std::string::npos) << texte;
    EXPECT_EQ(texte.find("DUPUIS"), std::string::npos) << "a staff member\n" << texte;
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// A printout given its list's request prints without the screen: the selected rows in the list's
// order whatever the order of the clicks, the extraction among the rows given.
template <class Fiche, class Demande>
std::string DemandeEnPdf(Demande demande, bool selection, const std::string& nom, uint32_t& lignes) {
    // The request is taken by value and moved into the form. The callers pass a named variable,
    // which is copied, so the teachers' request can serve two cases in a row.
    Fiche fiche(std::move(demande));
    EXPECT_TRUE(fiche.Erreur.empty()) << fiche.Erreur;
    fiche.show();
    TQRVCLImprimante* p = fiche.QRVCLImprimante1;
    QRadioButton* radio = selection ? p->RadioSelection : p->RadioExtraction;
    // A disabled button would ignore the click and another choice would be printed; being enabled
    // shows that the form accepted the rows of the request.
    EXPECT_TRUE(radio->isEnabled()) << nom;
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(5, 5));
    const std::string pdf = test::DossierArtefacts() + "/" + nom + ".pdf";
    fiche.QRVCLReport1.ShowPreview = [&](report::Report& r) { EXPECT_TRUE(r.ExportPdf(pdf)); };
    QTest::mouseClick(p->BtnApercu, Qt::LeftButton);
    lignes = fiche.DernierPassage.Lignes;
    QTest::mouseClick(p->BtnFermer, Qt::LeftButton);
    return test::Poppler("pdftotext", {"-layout", QString::fromStdString(pdf), "-"});
}

TEST_F(ImpListesPersonnes, LaDemandeSansLEcran) {
    test::ImprimantesEssai imprimantes;
    struct Cas {
        const char* quoi;
        std::function<std::string(uint32_t&)> imprimer;
        std::vector<const char*> imprimes;  // in the printed order
        std::vector<const char*> absents;
    };
    DemandeImpLignes<LigneTriProfesseur> profs;
    // Rows in the order of the list, each carrying its record number; the empty texts do not
    // matter to what is printed, since the names expected come from the records.
    profs.Montrees = {{"", "", historique}, {"", "", martin}};
    profs.Liste.Construite = true;
    // Row numbers counted from 1, in the order of the clicks. Row 2 (MARTIN) was clicked first,
    // yet ANCIEN, row 1, is expected first on paper.
    profs.Liste.Selection = {2, 1};
    DemandeImpLignes<LigneTriResponsable> resp;
    // Two rows share one record and differ by the guardian number, 2 then 1. Selecting row 1 must
    // therefore print DURAND and not DUPONT, which a lookup by record alone could not tell apart.
    resp.Montrees = {{"", "", "", responsables, 2, {}, {}}, {"", "", "", responsables, 1, {}, {}}};
    resp.Liste.Construite = true;
    resp.Liste.Selection = {1};
    DemandeImpLignes<LigneListeAgents> pers;
    pers.Montrees = {{"", "", agent}};
    pers.Liste.Construite = true;
    pers.Liste.Selection = {1};
    // The first two cases use the same rows: a historical teacher is printed when selected by hand
    // but dropped from the extraction.
    const Cas cas[] = {
        {"teachers selected from the last row up", [&](uint32_t& n) { return DemandeEnPdf<TFicheImpListeProfesseur>(profs, true, "imp-demande-professeurs", n); },
         {"ANCIEN", "MARTIN"}, {}},
        {"teachers extracted: the historical one left out", [&](uint32_t& n) { return DemandeEnPdf<TFicheImpListeProfesseur>(profs, false, "imp-demande-professeurs-extraction", n); },
         {"MARTIN"}, {"ANCIEN"}},
        {"the second guardian of a record, selected", [&](uint32_t& n) { return DemandeEnPdf<TFicheImpListeResponsable>(resp, true, "imp-demande-responsables", n); },
         {"DURAND"}, {"DUPONT", "LEROY"}},
        {"staff selected", [&](uint32_t& n) { return DemandeEnPdf<TFicheImpListePersonnel>(pers, true, "imp-demande-personnels", n); },
         {"DUPUIS"}, {"INSPECTE"}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        uint32_t n = 0;
        const std::string texte = c.imprimer(n);
        // The count catches a surplus row whose name is not in either list.
        EXPECT_EQ(n, c.imprimes.size()) << texte;
        size_t apres = 0;
        for (const char* nom : c.imprimes) {
            // The search starts where the previous name was found, so a name printed too early is
            // reported as missing. After a failure the start stays put, and the following names
            // are still looked for from a valid place.
            const size_t ou = texte.find(nom, apres);
            EXPECT_NE(ou, std::string::npos) << nom << " in order\n" << texte;
            if (ou != std::string::npos) apres = ou;
        }
        for (const char* nom : c.absents) EXPECT_EQ(texte.find(nom), std::string::npos) << nom << "\n" << texte;
    }
    EXPECT_TRUE(messages.empty()) << messages.front();
}

} // namespace
} // namespace tvl
