// The school-life list's printout on the small timetable of the school-life tests, the supervisor
// logged in: how the list's rows become printed lines (pupil groups and their rules, the two rows of
// a single entry whose pupil has two guardians, the title lines again on each page, a page filled
// exactly, one table per class), and the printout itself through the print command while the list
// is shown, printed to the office printer (a PDF read back): rows grouped by pupil, the two-guardian
// rows, each class on its own pages with the continuation heading, the visits' durations, the empty
// list refused.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QToolButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "GardeCrochet.h"
#include "GardeModesPages.h"
#include "controls/EtatFenetre.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "dialogs/ColonnesListes.h"
#include "dialogs/NomsColonnesListes.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/absence/ImpAbsenceSaisieListe.h"
#include "schoollife/absence/LignesAbsRet.h"
#include "schoollife/absence/PagesAbsence.h"
#include "tables/EssaiCours.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

class ImpAbsenceSaisieListe : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeEtatGrilleAbsences etatGrille_;
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    test::ImprimantesEssai imprimantes_;
    std::vector<std::string> messages;
    std::vector<LigneColonneListe> catalogue_;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
        // ALICE has two guardians, BRUNO one
        DeuxResponsables(e.alice, "DURAND", "MOREL");
        DeuxResponsables(e.bruno, "PETIT", "");
        ViderOptions();
        // the print catalogue's columns given back after the case
        const TableColonnes t = TableDuGenre(19);
        for (size_t c = 0; c < t.Nombre; ++c)
            if (ChercherColonneListe(19, t.Colonnes[c].Nom)) catalogue_.push_back(LigneCouranteColonnes());
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
    }
    void TearDown() override {
        FinaliserImpAbsenceSaisieListe();
        LignesAbsRetLiberer();
        for (const LigneColonneListe& l : catalogue_)
            if (ChercherColonneListe(19, l.Nom.Texte())) {
                LigneCouranteColonnes() = l;
                StockageModifierRecord(CatalogueColonnesListes);
            }
        SelectionRessources.Reinitialiser();
        ViderOptions();
        EssaiEmploiDuTemps::TearDown();
    }
    static void ViderOptions() {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impAbsenceSaisieListe")) p->Vider();
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string U(const std::string& texte) { return win::ToQString(texte).toStdString(); }

    static void DeuxResponsables(uint32_t eleve, const char* premier, const char* second) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        Responsables r{};
        r.R[0].Nom.Affecter(premier);
        r.R[0].Prenoms.Affecter("Marc");
        r.R[0].TelFixe.Affecter("0123456789");
        r.R[1].Nom.Affecter(second);
        r.R[1].Prenoms.Affecter(*second ? "Julie" : "");
        r.R[1].TelPortable.Affecter(*second ? "0611223344" : "");
        ASSERT_TRUE(EleveEnregistrerResponsables(r));
    }

    // The list's rows over the classes, of the display choice, from Monday 7 to Friday 11 September
    // unless told, sorted by pupil then date, as the list shows them (its mode docked).
    static void Liste(const std::vector<uint32_t>& classes, uint8_t choix, double debut = Q::Jour(7), double fin = Q::Jour(11)) {
        SelectionRessources[kVueRessourceClasses].Definir(classes);
        VieScolaire.GenreEvenement = choix;
        VieScolaire.DateDebut = debut;
        VieScolaire.DateFin = fin;
        RegimesChoisisAbsRet() = {0};
        LignesAbsRetConstruire();
        LignesAbsRetTrier("ColAbsenceEleveNomEleve", "ColAbsenceEleveDateAbsence", true);
    }
    static uint32_t UneAbsence(uint32_t eleve, uint32_t debut, uint32_t fin) {
        EXPECT_TRUE(AbsenceCreer(eleve, 0, debut, fin, 0));
        return StockageNumeroRecordCourant(UniteAbsences().Table());
    }
    // The printed columns as a user leaves them in the print catalogue: these, in this order, at
    // these widths (pixels of the column list), the others hidden behind them.
    static void Colonnes(const std::vector<std::pair<const char*, int32_t>>& colonnes) {
        const TableColonnes t = TableDuGenre(19);
        uint32_t ordre = uint32_t(colonnes.size()) + 1;
        for (size_t p = 1; p < t.Nombre; ++p) {
            ASSERT_TRUE(ChercherColonneListe(19, t.Colonnes[p].Nom));
            LigneCouranteColonnes().Drapeaux &= uint8_t(~kColonneAffichee);
            LigneCouranteColonnes().Ordre = ordre++;
            StockageModifierRecord(CatalogueColonnesListes);
        }
        ordre = 1;
        for (const auto& [nom, largeur] : colonnes) {
            ASSERT_TRUE(ChercherColonneListe(19, nom));
            LigneColonneListe& l = LigneCouranteColonnes();
            l.Drapeaux |= kColonneAffichee;
            l.Ordre = ordre++;
            l.Largeurs[9] = largeur;
            StockageModifierRecord(CatalogueColonnesListes);
        }
    }
    // The print command while the list is shown; the form, once shown, gets what `choisir` does,
    // then prints to the office printer. False when no form was shown.
    bool Imprimer(const std::function<void(TFicheImpAbsenceSaisieListe&)>& choisir = {}, const char* image = nullptr) {
        struct ModeCourantRendu {
            int Mode = ModeCourantAbsences();
            ~ModeCourantRendu() { DefinirModeCourantAbsences(Mode); }
        } modeCourant;
        DefinirModeCourantAbsences(kModeListeAbsencesEleve);
        bool ouvert = false;
        passage = {};
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TFicheImpAbsenceSaisieListe*>(w); f && f->isVisible()) {
                    ouvert = true;
                    if (choisir) choisir(*f);
                    if (image) f->grab().toImage().save(essai::DossierArtefacts() + "/" + image + ".png");
                    QTest::mouseClick(f->QRVCLImprimante1->BtnImprimer, Qt::LeftButton);
                    passage = f->DernierPassage;
                    if (f->isVisible()) f->Close();
                    return;
                }
        });
        EXPECT_TRUE(RegistreCoquille().ExecuterRepondeur("PrintBtn"));
        return ouvert;
    }
    // The box of the layout page ticked by the mouse.
    static void Cocher(TFicheImpAbsenceSaisieListe& f, QCheckBox* boite) {
        f.QRVCLImprimante1->Onglets->setCurrentWidget(f.QRVCLImprimante1->OngletMiseEnPage);
        if (!boite->isChecked()) QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(6, boite->height() / 2));
    }
    static size_t Compter(const std::string& texte, const std::string& mot) {
        size_t n = 0;
        for (size_t p = texte.find(mot); p != std::string::npos; p = texte.find(mot, p + 1)) ++n;
        return n;
    }
    static std::string Tout() {
        std::string t;
        for (int p = 1; p <= test::PagesImprimees(); ++p) t += test::PageImprimee(p);
        return t;
    }
    ResultatPassage passage;

    static LigneListeAbsRet Rang(uint32_t eleve, uint8_t genre = kLigneAbsRetAbsence, bool regle = false) {
        LigneListeAbsRet r;
        r.Eleve = eleve;
        r.Genre = genre;
        r.Debut = Q::Jour(8) + 0.4;
        r.Regle = regle;
        return r;
    }

    // One word a line: T heading, _ blank, 1 and 2 the title rows; an entry line is its pupil's
    // initial (+ for the second row of a doubled line), then p first of its group, d last, x doubled.
    static std::string Forme(const std::vector<LigneImpAbsenceSaisie>& lignes) {
        std::string s;
        for (const LigneImpAbsenceSaisie& l : lignes) {
            const std::string m = l.Marque.Texte();
            std::string mot = m == "TITREPAGE" ? "T" : m == "TITRECOL1" ? "1" : m == "TITRECOL2" ? "2" : m.empty() ? "_" : "";
            if (m == "LIGNE") {
                mot = l.Drapeaux & kLigneImpAbsSuiteDouble ? "+" : l.Eleve.Texte().substr(0, 1);
                if (l.Drapeaux & kLigneImpAbsPremiere) mot += "p";
                if (l.Drapeaux & kLigneImpAbsDerniere) mot += "d";
                if (l.Drapeaux & kLigneImpAbsDouble) mot += "x";
            }
            s += (s.empty() ? "" : " ") + mot;
        }
        return s;
    }
};

// The lines of rows, as a table of cases.
TEST_F(ImpAbsenceSaisieListe, LignesDesRangs) {
    const uint8_t R = kLigneAbsRetRetard, A = kLigneAbsRetAbsence;
    struct Cas {
        const char* nom;
        std::vector<LigneListeAbsRet> rangs;
        uint32_t parPage;
        bool responsable, avecRA, parClasse;
        std::string forme;
    };
    const uint32_t a = e.alice, b = e.bruno, c = e.clara;
    const std::vector<Cas> cas = {
        {"three absences: one group", {Rang(a), Rang(a), Rang(a)}, 50, true, true, false, "T _ 1 2 Ap A Ad"},
        {"pupils and kinds make groups", {Rang(b), Rang(b, R), Rang(c, R), Rang(c, R)}, 50, false, true, false,
         "T _ 1 2 Bpd Bpd Cp Cd"},
        // lateness and meal absences stay together, an absence does not
        {"lateness then meal absence", {Rang(c, R), Rang(c, kLigneAbsRetRepas), Rang(c, A)}, 50, false, true, false,
         "T _ 1 2 Cp Cd Cpd"},
        {"single entry, two guardians", {Rang(a)}, 50, true, true, false, "T _ 1 2 Apx +d"},
        {"without the guardian column", {Rang(a)}, 50, false, true, false, "T _ 1 2 Apd"},
        {"single entry, one guardian", {Rang(b)}, 50, true, true, false, "T _ 1 2 Bpd"},
        // the same pupil's next row of another kind counts: the absence is not a single line
        {"absence then lateness of the pupil", {Rang(a), Rang(a, R)}, 50, true, true, false, "T _ 1 2 Apd Apx +d"},
        {"settled left out", {Rang(b), Rang(b, A, true), Rang(c)}, 50, false, false, false, "T _ 1 2 Bpd Cpd"},
        {"settled kept", {Rang(b), Rang(b, A, true)}, 50, false, true, false, "T _ 1 2 Bp Bd"},
        // six lines a page: the titles again, the group shown again
        {"page break", {Rang(b), Rang(b), Rang(b), Rang(b)}, 6, false, true, false, "T _ 1 2 Bp Bd T _ 1 2 Bp Bd"},
        {"page filled exactly", {Rang(b), Rang(b)}, 6, false, true, false, "T _ 1 2 Bp Bd"},
        // one row left: the doubled line goes to the next page
        {"two rows kept together", {Rang(c), Rang(a)}, 6, true, true, false, "T _ 1 2 Cpd _ T _ 1 2 Apx +d"},
        {"two rows that fit", {Rang(a), Rang(c)}, 7, true, true, false, "T _ 1 2 Apx +d Cpd"},
        // a doubled line that ends a page, then one kept together on the page after
        {"doubled lines on three pages", {Rang(a), Rang(c), Rang(a)}, 6, true, true, false,
         "T _ 1 2 Apx +d T _ 1 2 Cpd _ T _ 1 2 Apx +d"},
        // only left-out rows after a full page: no page of titles alone
        {"settled rows after a full page", {Rang(b), Rang(b), Rang(b, A, true)}, 6, false, false, false, "T _ 1 2 Bp Bd"},
        {"one class: page filled", {Rang(b)}, 6, false, true, true, "T _ 1 2 Bpd _"},
        {"one class: filled exactly", {Rang(b), Rang(b)}, 6, false, true, true, "T _ 1 2 Bp Bd"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        ReglesLignesImpAbsence r;
        r.LignesParPage = k.parPage;
        r.AvecResponsable = k.responsable;
        r.AvecAbsencesRA = k.avecRA;
        r.ParClasse = k.parClasse;
        std::vector<LigneImpAbsenceSaisie> lignes;
        AjouterLignesImpAbsenceSaisie(lignes, k.rangs, r);
        EXPECT_EQ(Forme(lignes), k.forme);
        for (size_t i = 0; i < lignes.size(); ++i) EXPECT_EQ(lignes[i].Numero, i + 1);
    }
}

// The guardians a group's lines show, the heading of a table per class and its continuation.
TEST_F(ImpAbsenceSaisieListe, ResponsablesEtEntetes) {
    ReglesLignesImpAbsence r;
    r.LignesParPage = 7;
    r.AvecResponsable = true;
    r.ParClasse = true;
    r.Periode = "Semaine 2";
    std::vector<LigneImpAbsenceSaisie> lignes;
    AjouterLignesImpAbsenceSaisie(lignes, {Rang(e.alice), Rang(e.alice), Rang(e.alice), Rang(e.alice)}, r);
    ASSERT_EQ(Forme(lignes), "T _ 1 2 Ap A Ad T _ 1 2 Apd _ _");
    EXPECT_EQ(lignes[4].Responsable.Texte(), "DURAND Marc");
    EXPECT_EQ(lignes[4].TelFixe.Texte(), "01 23 45 67 89");
    EXPECT_EQ(lignes[5].Responsable.Texte(), "MOREL Julie");
    EXPECT_EQ(lignes[5].TelPortable.Texte(), "06 11 22 33 44");
    EXPECT_EQ(lignes[6].Responsable.Texte(), "");
    // the next page starts the group again, its first guardian with it
    EXPECT_EQ(lignes[11].Responsable.Texte(), "DURAND Marc");
    EXPECT_EQ(lignes[0].Eleve.Texte(), "6A");
    EXPECT_EQ(lignes[7].Eleve.Texte(), "6A " + TraduireCle("EcnImpAbsenceSaisieAbsenceListeSuite"));
    EXPECT_EQ(lignes[0].Sante.Texte(), TraduireCle("TvlConstPeriode") + " : Semaine 2");
    // a page starting with a lateness titles its columns for it
    lignes.clear();
    r.ParClasse = false;
    AjouterLignesImpAbsenceSaisie(lignes, {Rang(e.bruno, kLigneAbsRetRetard)}, r);
    EXPECT_EQ(lignes[2].Date.Texte(), TraduireCle("EcnAffGrilleAbsRetEleveDebutRetard"));
    EXPECT_EQ(lignes[2].Heures.Texte(), TraduireCle("TvlConstDuree"));
    EXPECT_EQ(lignes[0].Eleve.Texte(), "");
}

// What an entry line holds of its row, by kind; the visit's duration.
TEST_F(ImpAbsenceSaisieListe, ContenuDesLignes) {
    LigneListeAbsRet absence = Rang(e.alice);
    absence.PlaceFin = -1;
    absence.Recevable = true;
    LigneListeAbsRet visite = Rang(e.bruno, kLigneAbsRetInfirmerie);
    visite.Accompagnateur = "CLARA";
    visite.Commentaire = "Mal de tete";
    visite.Fin = visite.Debut + 65.0 / 1440;
    ReglesLignesImpAbsence r;
    r.LignesParPage = 50;
    std::vector<LigneImpAbsenceSaisie> lignes;
    AjouterLignesImpAbsenceSaisie(lignes, {absence, visite}, r);
    ASSERT_EQ(lignes.size(), 6u);
    const LigneImpAbsenceSaisie &a = lignes[4], &v = lignes[5];
    EXPECT_EQ(a.Classe.Texte(), "6A");
    EXPECT_EQ(a.Ouverture.Texte(), TraduireCle("EcnAffGrilleAbsRetEleveO"));
    EXPECT_EQ(a.Recevable.Texte(), TraduireCle("TvlConstOui"));
    EXPECT_EQ(a.Sante.Texte(), TraduireCle("TvlConstNon"));
    EXPECT_EQ(v.Classe.Texte(), "5B");
    EXPECT_EQ(v.Accompagnateur.Texte(), "CLARA");
    EXPECT_EQ(v.Commentaire.Texte(), "Mal de tete");
    EXPECT_EQ(v.Recevable.Texte(), "");
    EXPECT_EQ(v.AouR.Texte(), "");
    struct Duree {
        double minutes;
        const char* texte;
    };
    for (const Duree d : {Duree{-1, "?"}, Duree{45, "45min"}, Duree{65, "1h05"}, Duree{60, "1h00"}}) {
        const double depart = Q::Jour(8) + 10.0 / 24;
        EXPECT_EQ(TexteDureeImpAbsenceSaisie(depart, d.minutes < 0 ? 0 : depart + d.minutes / 1440), d.texte);
    }
}

// The columns each mode offers.
TEST_F(ImpAbsenceSaisieListe, ColonnesParMode) {
    struct Cas {
        int colonne;
        std::vector<int> modes;
    };
    const std::vector<Cas> cas = {
        {1, {0}}, {2, {0, 1, 2, 3, 4}}, {3, {0, 1, 2, 3, 4}}, {4, {0, 1, 2, 3}}, {5, {0, 1, 2, 3, 4}}, {6, {0, 1, 2, 3, 4}},
        {7, {0, 1, 2}}, {8, {0, 1, 2}}, {9, {0, 2}}, {10, {0, 1}}, {13, {0, 1}}, {16, {0, 1}}, {17, {0, 1, 2, 3}},
        {18, {4}}, {19, {4}}, {20, {4}}, {0, {}}, {21, {}},
    };
    for (const Cas& c : cas)
        for (int m = 0; m <= 4; ++m) {
            const bool attendu = std::find(c.modes.begin(), c.modes.end(), m) != c.modes.end();
            EXPECT_EQ(ColonneImpAbsenceSaisieDisponible(c.colonne, m, false), attendu) << c.colonne << " mode " << m;
        }
    EXPECT_FALSE(ColonneImpAbsenceSaisieDisponible(3, 0, true));
    EXPECT_TRUE(ColonneImpAbsenceSaisieDisponible(2, 0, true));
}

// The absences of the week printed: a pupil's name and class once for his rows, his guardians on
// the group's first two lines, a single absence of a pupil with two guardians on two rows.
TEST_F(ImpAbsenceSaisieListe, AbsencesGroupeesParEleve) {
    DeuxResponsables(e.clara, "LEFEBVRE", "ROUSSEL");
    UneAbsence(e.alice, Q::Place(8, 1), Q::Place(8, 1));
    UneAbsence(e.alice, Q::Place(9, 0), Q::Place(9, 1));
    UneAbsence(e.alice, Q::Place(10, 2), Q::Place(10, 2));
    UneAbsence(e.clara, Q::Place(8, 0), Q::Place(8, 0));
    Liste({e.sixieme}, 1);
    ASSERT_EQ(LignesAbsRetNombre(), 4u);
    Colonnes({{"ColAbsenceEleveNomEleve", 55}, {"ColAbsenceEleveClasseEleve", 25}, {"ColAbsenceEleveResponsable", 180},
              {"ColAbsenceEleveDateAbsence", 85}, {"ColAbsenceEleveHeures", 30}, {"ColAbsenceEleveDJBrute", 25},
              {"ColAbsenceEleveDJCalc", 25}, {"ColAbsenceEleveRegle", 20}});
    ASSERT_TRUE(Imprimer({}, "impression-liste-absences-superviseur"));
    ASSERT_EQ(test::PagesImprimees(), 1);
    const std::string p = test::PageImprimee(1);
    EXPECT_EQ(Compter(p, "ALICE"), 1u) << p;
    EXPECT_EQ(Compter(p, "CLARA"), 1u) << p;
    for (const char* nom : {"DURAND Marc", "MOREL Julie", "LEFEBVRE Marc", "ROUSSEL Julie", "01 23 45 67 89"})
        EXPECT_NE(p.find(nom), std::string::npos) << nom << "\n" << p;
    EXPECT_NE(p.find(U(TraduireCle("EcnImpAbsenceSaisieTitrePageAbs"))), std::string::npos) << p;
    // titles, ALICE's three lines, CLARA's two rows
    EXPECT_EQ(passage.Lignes, 4u + 3 + 2);
    // CLARA's second guardian on the row below her first
    const std::vector<test::MotPdf> mots = test::MotsPdf(Pdf());
    double lefebvre = 0, roussel = 0, clara = 0;
    for (const test::MotPdf& m : mots) {
        if (m.texte == "LEFEBVRE") lefebvre = m.yMin;
        if (m.texte == "ROUSSEL") roussel = m.yMin;
        if (m.texte == "CLARA") clara = m.yMin;
    }
    EXPECT_GT(roussel, lefebvre);
    EXPECT_GT(roussel, clara);
    test::Poppler("pdftoppm", {"-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile", QString::fromStdString(Pdf()),
                               essai::DossierArtefacts() + "/impression-liste-absences-page-superviseur"});
}

// One table per class builds its rows apart from the list's: the list keeps its rows in the order
// it sorted them, not rebuilt to the printout's sort.
TEST_F(ImpAbsenceSaisieListe, UnTableauParClasseLaisseLesLignesDeLaListe) {
    UneAbsence(e.bruno, Q::Place(8, 0), Q::Place(8, 0));
    UneAbsence(e.alice, Q::Place(8, 0), Q::Place(8, 0));
    UneAbsence(e.alice, Q::Place(9, 0), Q::Place(9, 0));
    Liste({e.sixieme, e.cinquieme}, 1);
    LignesAbsRetTrier("ColAbsenceEleveDateAbsence", "ColAbsenceEleveClasseEleve", true);
    const auto sources = [] {
        std::vector<uint32_t> s;
        for (uint32_t p = 1; p <= LignesAbsRetNombre(); ++p) s.push_back(LigneAbsRetALaPosition(p)->Source);
        return s;
    };
    const std::vector<uint32_t> avant = sources();
    ASSERT_EQ(avant.size(), 3u);
    ASSERT_TRUE(Imprimer([](TFicheImpAbsenceSaisieListe& f) { Cocher(f, f.UneClasseParTableau); }));
    EXPECT_NE(test::PageImprimee(1).find("ALICE"), std::string::npos) << test::PageImprimee(1);
    EXPECT_EQ(sources(), avant);
}

// One table per class: each class on its own pages, its heading naming it, "suite" on the pages
// after its first; a class whose lines fill its last page exactly starts no further page.
TEST_F(ImpAbsenceSaisieListe, UnTableauParClasse) {
    const auto parClasse = [](TFicheImpAbsenceSaisieListe& f) { Cocher(f, f.UneClasseParTableau); };
    UneAbsence(e.bruno, Q::Place(8, 0), Q::Place(8, 0));
    UneAbsence(e.alice, Q::Place(8, 0), Q::Place(8, 0));
    Liste({e.sixieme, e.cinquieme}, 1);
    ASSERT_TRUE(Imprimer(parClasse));
    const uint32_t P = passage.LignesParPage;
    ASSERT_GT(P, 10u);
    ASSERT_EQ(test::PagesImprimees(), 2);
    // the heading names the class: no class column
    const std::string titreClasse = U(TraduireCle("EcnAffGrilleAbsenceEleveClasse"));
    EXPECT_EQ(test::PageImprimee(1).find(titreClasse), std::string::npos) << test::PageImprimee(1);
    EXPECT_NE(test::PageImprimee(1).find("6A"), std::string::npos);
    EXPECT_EQ(test::PageImprimee(1).find("BRUNO"), std::string::npos);
    EXPECT_NE(test::PageImprimee(2).find("BRUNO"), std::string::npos);
    // 6A over a page and a row: its second page says "suite"
    std::vector<uint32_t> places;
    for (double jour = Q::Jour(14); jour <= Q::Jour(27, 11); ++jour) {
        const int rang = int(jour - Q::Jour(7)) % 7;
        if (rang >= 5 || jour == Q::Jour(16, 10)) continue;
        for (int creneau = 0; creneau < 2; ++creneau) places.push_back(ConvertirDateEnPlace(jour) + uint32_t(creneau));
    }
    ASSERT_GE(places.size(), P - 4);
    uint32_t derniere = 0;
    for (uint32_t i = 0; i < P - 4; ++i) derniere = UneAbsence(e.alice, places[i], places[i]);
    Liste({e.sixieme, e.cinquieme}, 1, Q::Jour(7), Q::Jour(27, 11));
    std::remove(Pdf().c_str());
    ASSERT_TRUE(Imprimer(parClasse));
    ASSERT_EQ(test::PagesImprimees(), 3);
    const std::string suite = U(TraduireCle("EcnImpAbsenceSaisieAbsenceListeSuite"));
    EXPECT_EQ(test::PageImprimee(1).find(suite), std::string::npos);
    EXPECT_NE(test::PageImprimee(2).find("6A " + suite), std::string::npos) << test::PageImprimee(2);
    EXPECT_NE(test::PageImprimee(3).find("BRUNO"), std::string::npos);
    EXPECT_EQ(test::PageImprimee(3).find("ALICE"), std::string::npos);
    // one absence fewer: 6A fills its page exactly
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), derniere));
    ASSERT_TRUE(AbsenceSupprimer());
    Liste({e.sixieme, e.cinquieme}, 1, Q::Jour(7), Q::Jour(27, 11));
    std::remove(Pdf().c_str());
    ASSERT_TRUE(Imprimer(parClasse));
    EXPECT_EQ(test::PagesImprimees(), 2);
    EXPECT_EQ(passage.Lignes, 2 * P);
    // without the option: one table over both classes, the class column instead
    Liste({e.sixieme, e.cinquieme}, 1);
    std::remove(Pdf().c_str());
    ASSERT_TRUE(Imprimer([](TFicheImpAbsenceSaisieListe& f) {
        EXPECT_TRUE(f.UneClasseParTableau->isChecked()) << "the option was not kept";
        f.QRVCLImprimante1->Onglets->setCurrentWidget(f.QRVCLImprimante1->OngletMiseEnPage);
        QTest::mouseClick(f.UneClasseParTableau, Qt::LeftButton, {}, QPoint(6, f.UneClasseParTableau->height() / 2));
    }));
    EXPECT_EQ(test::PagesImprimees(), 1);
    EXPECT_NE(test::PageImprimee(1).find(titreClasse), std::string::npos) << "the class column back";
}

// The list's infirmary visits: their durations, the accompanying pupil and the comment.
TEST_F(ImpAbsenceSaisieListe, DureesDesPassages) {
    struct Cas {
        double depart, minutes; // minutes < 0: not back
        const char* texte;
    };
    const double jour = Q::Jour(8);
    const std::vector<Cas> cas = {{jour + 8.5 / 24, -1, "?"}, {jour + 10.0 / 24, 45, "45min"}, {jour + 14.0 / 24, 65, "1h05"}};
    for (const Cas& c : cas) {
        ASSERT_TRUE(CreerPassageInfirmerie(e.alice, c.depart));
        if (c.minutes >= 0) {
            ASSERT_TRUE(ModifierHeureRetourPassageInfirmerie(c.depart + c.minutes / 1440));
        }
    }
    Liste({e.sixieme}, 4);
    ASSERT_EQ(LignesAbsRetNombre(), 3u);
    Colonnes({{"ColAbsenceEleveNomEleve", 70}, {"ColAbsenceEleveDateAbsence", 120}, {"ColAbsenceEleveDuree", 50},
              {"ColAbsenceEleveAccompagnateur", 70}, {"ColAbsenceEleveCommentaire", 100}});
    ASSERT_TRUE(Imprimer({}, "impression-liste-infirmerie-superviseur"));
    const std::string p = test::PageImprimee(1);
    EXPECT_EQ(p.find(U(TraduireCle("EcnAffGrilleAbsenceEleveClasse"))), std::string::npos) << "a column left out printed";
    for (const Cas& c : cas) EXPECT_NE(p.find(std::string(" ") + c.texte), std::string::npos) << c.texte << "\n" << p;
    EXPECT_NE(p.find(U(TraduireCle("EcnImpAbsenceSaisieTitrePageInfirmerie"))), std::string::npos) << p;
}

// A settled absence: its tick, drawn as "V" in black and white; left out when the box is unticked.
TEST_F(ImpAbsenceSaisieListe, AbsenceRegleeEnNoirEtBlanc) {
    const uint32_t absence = UneAbsence(e.bruno, Q::Place(8, 0), Q::Place(8, 0));
    UneAbsence(e.bruno, Q::Place(9, 0), Q::Place(9, 0));
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), absence));
    ASSERT_TRUE(AbsenceModifierReglement(true));
    Liste({e.cinquieme}, 1);
    Colonnes({{"ColAbsenceEleveNomEleve", 80}, {"ColAbsenceEleveDateAbsence", 120}, {"ColAbsenceEleveRegle", 30}});
    ASSERT_TRUE(Imprimer([](TFicheImpAbsenceSaisieListe& f) {
        if (!f.QRVCLImprimante1->CheckNoirEtBlanc->isChecked()) QTest::mouseClick(f.QRVCLImprimante1->CheckNoirEtBlanc, Qt::LeftButton);
    }));
    const std::string p = test::PageImprimee(1);
    EXPECT_EQ(passage.Lignes, 4u + 2);
    // the settled Tuesday's line ends with its "V", Wednesday's with nothing
    const size_t mardi = p.find("08/09"), mercredi = p.find("09/09");
    ASSERT_NE(mercredi, std::string::npos) << p;
    const std::string l1 = p.substr(mardi, p.find('\n', mardi) - mardi), l2 = p.substr(mercredi, p.find('\n', mercredi) - mercredi);
    EXPECT_EQ(l1.substr(l1.size() - 2), " V") << l1;
    EXPECT_EQ(l2.find(" V"), std::string::npos) << l2;
    std::remove(Pdf().c_str());
    ASSERT_TRUE(Imprimer([](TFicheImpAbsenceSaisieListe& f) {
        f.QRVCLImprimante1->Onglets->setCurrentWidget(f.QRVCLImprimante1->OngletMiseEnPage);
        QTest::mouseClick(f.CheckBoxAvecAbsencesRA, Qt::LeftButton, {}, QPoint(6, f.CheckBoxAvecAbsencesRA->height() / 2));
    }));
    EXPECT_EQ(passage.Lignes, 4u + 1);
}

// No room for a row on the page: the message, nothing printed.
TEST_F(ImpAbsenceSaisieListe, PageTropPetite) {
    UneAbsence(e.bruno, Q::Place(8, 0), Q::Place(8, 0));
    Liste({e.cinquieme}, 1);
    ASSERT_TRUE(Imprimer([](TFicheImpAbsenceSaisieListe& f) {
        TQRVCLImprimante* p = f.QRVCLImprimante1;
        QTest::mouseClick(p->BtnPaysage, Qt::LeftButton);
        for (int k = 0; k < 2; ++k) {
            QLineEdit* m = p->EditsMarges[size_t(k)];
            QTest::mouseClick(m, Qt::LeftButton);
            QTest::keyClick(m, Qt::Key_Home);
            QTest::keyClicks(m, "999");
            QTest::keyClick(m, Qt::Key_Return);
        }
    }));
    EXPECT_EQ(passage.LignesParPage, 0u);
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlRepImpressionEspaceImpressionInsuffisant")});
    EXPECT_EQ(test::PagesImprimees(), 0);
}

// Nothing listed: said, and no form.
TEST_F(ImpAbsenceSaisieListe, ListeVideRefusee) {
    Liste({e.sixieme}, 2);
    ASSERT_EQ(LignesAbsRetNombre(), 0u);
    EXPECT_FALSE(Imprimer());
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie")});
    EXPECT_EQ(test::PagesImprimees(), 0);
    // another page shown: the command is not the list's
    DefinirModeCourantAbsences(kModeGrilleAbsences);
    EXPECT_FALSE(LancerImpressionAbsenceSaisieListe(true));
    DefinirModeCourantAbsences(0);
}

} // namespace
