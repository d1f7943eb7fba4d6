// The per-pupil recap's printout on the small timetable of the school-life tests, the supervisor
// logged in: how each pupil's events become printed rows (sections, their totals, a table continued
// on the next page with the pupil, section and column headings again, a page filled exactly, the
// options' page rules, the pupils without meals left out of the meals recap), and the printout
// itself, through the print command while the recap screen is active and through the batch's own
// constructor, printed to the office printer and read back from its PDF: pupils in order, the
// continued headings, the page exactly full, the two options, "X" for a tick in black and white, the
// refusals.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Artefacts.h"
#include "GardeCrochet.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "controls/VclPanel.h"
#include "dialogs/PanelEleves.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "print/ImpressionEssai.h"
#include "print/MargesEssai.h"
#include "print/PagesDessineesEssai.h"
#include "print/device/VyxPrinter.h"
#include "print/options/ProprietesImpression.h"
#include "print/panel/VclQrImprimante.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/absence/PagesAbsence.h"
#include "schoollife/pupil/EvenementsEleve.h"
#include "schoollife/pupil/ImpRecapAbsRetListe.h"
#include "schoollife/pupil/RecapAbsRet.h"
#include "schoollife/pupil/RecapAbsRetEcran.h"
#include "tables/EssaiCours.h"
#include "tables/VieScolairePourDonnees.h"
#include "tables/personnes/TvlRegimeEleve.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/DureesPlaces.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlRetard.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

class ImpRecapAbsRet : public essai::EssaiEmploiDuTemps {
protected:
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<TProcAfficherMessage> messages_{ProcAfficherMessage};
    essai::GardeCrochet<TProcAttente> attente_{ProcPatienterPendantMethode};
    essai::GardeCrochet<std::function<bool()>> ecran_{VieScolaireDonnees.EcranAbsencesEleveActif};
    essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    essai::GardeCrochet<std::vector<uint32_t>> courants_{ElevesCourants()};
    essai::GardeCrochet<int> onglet_{OngletCourant};
    essai::GardeCrochet<int> genre_{SelectionRessources.Genre};
    essai::GardeCrochet<uint8_t> choix_{ChoixAffichageAbsRet};
    essai::GardeCrochet<uint8_t> modeDJ_{ModeDemiJourneesRecapAbsRet};
    essai::GardeCrochet<bool> dossier_{VueDossierEleveAffichee};
    essai::GardeCrochet<PasGrilleHoraire> horaire_{GrilleHoraireBase};
    std::vector<uint32_t> classesAvant_ = SelectionRessources[kVueRessourceClasses].OrdreSelection();
    test::ImprimantesEssai imprimantes_;
    std::vector<std::string> messages;
    int attentes = 0;
    uint32_t demiPension = 0, externe = 0;

    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        // a confirmation (the page warning of the base's settings) answered yes
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t boutons, QWidget*, bool) {
            if (boutons & mbOK) messages.push_back(t);
            return int((boutons & mbOK) ? vcl::mrOk : vcl::mrYes);
        };
        ProcPatienterPendantMethode = [this](const std::string&, const std::function<void()>& p) {
            ++attentes;
            p();
        };
        VueDossierEleveAffichee = false;
        // the hour grid of the timetable, whatever a base read before left
        GrilleHoraireBase = PasGrilleHoraire{};
        GrilleHoraireBase.PlacesParHeure = quinzaine.grille.PlacesParHeure;
        GrilleHoraireBase.MinutesParPlace = GrilleHoraireBase.LongueurHeure / quinzaine.grille.PlacesParHeure;
        // no pupil chosen: "Tout" is what the form prints
        ElevesCourants().clear();
        ModeDemiJourneesRecapAbsRet = kDJRecapBrutes;
        // the recap's period: weeks 2 to 20, from Monday 7 September to Sunday 17 January
        VieScolaire.Semaines = {};
        for (int32_t w = 2; w <= 20; ++w) VieScolaire.Semaines.Ajouter(w);
        VieScolaire.DateDebut = Q::Jour(7);
        VieScolaire.DateFin = Q::Jour(17, 1);
        OngletCourant = 6;
        ASSERT_TRUE(CreerRegimeEleve("DEMI-PENSIONNAIRE", 1));
        demiPension = StockageNumeroRecordCourant(UniteRegimesEleve().Table());
        ASSERT_TRUE(CreerRegimeEleve("EXTERNE", 0));
        externe = StockageNumeroRecordCourant(UniteRegimesEleve().Table());
        for (uint32_t eleve : {e.alice, e.bruno, e.clara}) Regime(eleve, externe);
        ViderOptions();
        VyxPrinter().SetPrinterIndex(0);
        std::remove(Pdf().c_str());
    }
    void TearDown() override {
        FinaliserImpRecapAbsRetListe();
        LignesEvenementsLibererTable();
        ConstruireLignesPanelElevesSelection({});
        SelectionRessources[kVueRessourceClasses].Definir(classesAvant_);
        ViderOptions();
        EssaiEmploiDuTemps::TearDown();
    }
    static void ViderOptions() {
        if (TProprietes* p = ObtenirProprietesImpression().ObtenirProprietes("impRecapAbsRetListe")) p->Vider();
    }
    static std::string Pdf() { return test::ImprimantesEssai::Fichier("Bureau"); }
    static std::string U(const std::string& texte) { return win::ToQString(texte).toStdString(); }

    static void Regime(uint32_t eleve, uint32_t regime) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
        Eleve r = EleveCourant();
        r.AnneeCourante.Regime = regime;
        ASSERT_TRUE(UniteEleves().Modifier(&r, CM_MODIFIER_ELEVE));
    }
    // The pupil panel lists the classes' pupils, class after class.
    static void Lister(const std::vector<uint32_t>& classes) {
        SelectionRessources.Genre = kVueRessourceClasses;
        SelectionRessources[kVueRessourceClasses].Definir(classes);
        ConstruireLignesPanelElevesSelection(classes);
    }
    static uint32_t UneAbsence(uint32_t eleve, uint32_t debut, uint32_t fin) {
        EXPECT_TRUE(AbsenceCreer(eleve, 0, debut, fin, 0));
        return StockageNumeroRecordCourant(UniteAbsences().Table());
    }
    // n one-place absences of the pupil, two a day (8h and 10h) on Mondays, Tuesdays, Thursdays
    // and Fridays from Monday 7 September.
    static void Absences(uint32_t eleve, uint32_t n) {
        uint32_t faites = 0;
        for (double jour = Q::Jour(7); faites < n; jour += 1) {
            const int rang = int(jour - Q::Jour(7)) % 7;
            if (rang == 2 || rang >= 5 || jour == Q::Jour(16, 10)) continue;
            for (uint32_t creneau : {0u, 2u})
                if (faites < n) {
                    UneAbsence(eleve, ConvertirDateEnPlace(jour) + creneau, ConvertirDateEnPlace(jour) + creneau);
                    ++faites;
                }
        }
    }
    static void UnRetard(uint32_t eleve, uint32_t place) { EXPECT_TRUE(RetardCreer(eleve, place, 0, 0, "", 10)); }

    // One word a row, " |" between pages: E pupil, S section, T column headings, U sub-headings,
    // D data, t total, _ blank.
    static std::string Forme(const std::vector<LigneImpRecapAbsRet>& lignes, uint32_t parPage) {
        std::string s;
        for (size_t i = 0; i < lignes.size(); ++i) {
            const char* mots[] = {"E", "S", "?", "T", "U", "D", "t", "_"};
            if (i && parPage && i % parPage == 0) s += " |";
            s += (s.empty() ? "" : " ") + std::string(mots[lignes[i].Genre <= 7 ? lignes[i].Genre : 2]);
        }
        return s;
    }
    static std::vector<LigneImpRecapAbsRet> Lignes(const std::vector<uint32_t>& eleves, const ReglesImpRecapAbsRet& r) {
        std::vector<LigneImpRecapAbsRet> v;
        AjouterLignesImpRecapAbsRet(v, eleves, r);
        for (size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i].Numero, i + 1);
        return v;
    }

    // The print command while the recap screen is active; the form, once shown, gets what `choisir`
    // does, then prints to the office printer. False when no form was shown.
    bool Imprimer(const std::function<void(TFicheimpAbsenceRecapAbsRetListe&)>& choisir = {}, const char* image = nullptr) {
        VieScolaireDonnees.EcranAbsencesEleveActif = [] { return true; };
        bool ouvert = false;
        passage = {};
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TFicheimpAbsenceRecapAbsRetListe*>(w); f && f->isVisible()) {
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
    // A box of the layout page clicked by the mouse.
    static void Cliquer(TFicheimpAbsenceRecapAbsRetListe& f, QCheckBox* boite) {
        f.QRVCLImprimante1->Onglets->setCurrentWidget(f.QRVCLImprimante1->OngletMiseEnPage);
        QTest::mouseClick(boite, Qt::LeftButton, {}, QPoint(6, boite->height() / 2));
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
    // The line of the page that holds the text.
    static std::string LigneDe(const std::string& page, const std::string& texte) {
        const size_t p = page.find(texte);
        if (p == std::string::npos) return {};
        const size_t debut = page.rfind('\n', p);
        return page.substr(debut == std::string::npos ? 0 : debut + 1, page.find('\n', p) - (debut == std::string::npos ? 0 : debut + 1));
    }
    static double MargesPour(TQRVCLReport& r, uint32_t n) { return test::MargesPourLignes(r, n); }
    ResultatPassage passage;
};

// The rows of the pupils, as a table of cases.
TEST_F(ImpRecapAbsRet, LignesDesEleves) {
    Absences(e.alice, 5);
    Absences(e.clara, 1);
    UnRetard(e.alice, Q::Place(8, 1));
    Regime(e.alice, demiPension);
    ASSERT_TRUE(CreerAbsenceRepas(e.alice, 1, Q::Jour(9)));
    ASSERT_TRUE(CreerAbsenceRepas(e.bruno, 1, Q::Jour(9)));
    struct Cas {
        const char* nom;
        std::vector<uint32_t> eleves;
        uint8_t choix;
        uint32_t parPage;
        bool statuts, vides, deuxListes;
        std::string forme;
    };
    const uint32_t a = e.alice, b = e.bruno, c = e.clara;
    const std::vector<Cas> cas = {
        {"absences and their total", {c}, 1, 50, true, true, false, "E _ S T U D t"},
        {"without statuses a blank under the headings", {c}, 1, 50, false, true, false, "E _ S T _ D t"},
        {"no absence: the heading alone", {b}, 1, 50, true, true, false, "E _ S"},
        {"no absence, empty recaps left out", {b}, 1, 50, true, false, false, ""},
        // the ninth row's data is followed by more: the tenth left blank, the table continued
        {"continued on the next page", {a}, 1, 10, true, true, false, "E _ S T U D D D D _ | E _ S T U D t"},
        // five absences fill the page exactly with their total: the next pupil starts the next page
        {"page exactly full", {a, c}, 1, 11, true, true, false, "E _ S T U D D D D D t | E _ S T U D t"},
        // a pupil who prints nothing starts no page
        {"an empty pupil between two", {c, b, c}, 1, 20, true, false, false, "E _ S T U D t _ _ _ _ _ _ _ _ _ _ _ _ _ | E _ S T U D t"},
        // the meals and the lateness each on a page of their own, the pupil named again
        {"each list on its page", {a}, 0, 20, true, true, false,
         "E _ S T U D D D D D t _ _ _ _ _ _ _ _ _ | E _ S T _ D t _ _ _ _ _ _ _ _ _ _ _ _ _ | E _ S T _ D t"},
        {"the lists follow on one page", {a}, 0, 30, true, true, true, "E _ S T U D D D D D t _ S T _ D t _ S T _ D t"},
        // fewer than five rows left: the lateness on the next page, the pupil named again
        {"the lists kept together", {a}, 0, 20, true, true, true, "E _ S T U D D D D D t _ S T _ D t _ _ _ | E _ S T _ D t"},
        {"meals: the pupil without them left out", {b, a}, 3, 50, true, true, false, "E _ S T _ D t"},
        {"lateness only", {a}, 2, 50, true, true, false, "E _ S T _ D t"},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        ReglesImpRecapAbsRet r;
        r.LignesParPage = k.parPage;
        r.Choix = k.choix;
        r.Statuts = k.statuts;
        r.PageSansAbsSansRet = k.vides;
        r.DeuxListesParPage = k.deuxListes;
        EXPECT_EQ(Forme(Lignes(k.eleves, r), k.parPage), k.forme);
    }
}

// What the rows say: the pupil, the sections with the period, a continued heading, the totals, the
// subject detail.
TEST_F(ImpRecapAbsRet, TextesDesLignes) {
    Absences(e.alice, 5);
    UnRetard(e.alice, Q::Place(8, 1));
    ReglesImpRecapAbsRet r;
    r.LignesParPage = 10;
    r.Choix = 0;
    r.DetailMatiere = true;
    r.DeuxListesParPage = true;
    const std::vector<LigneImpRecapAbsRet> l = Lignes({e.alice}, r);
    // the subject detail kept with five rows, the lateness too: both on a new page under the pupil
    ASSERT_EQ(Forme(l, 10), "E _ S T U D D D D _ | E _ S T U D t _ _ _ | E _ S T _ D _ _ _ _ | E _ S T _ D t");
    const std::string du = " 07/09/2026 " + TraduireCle("EcnImpAbsenceRecapAbsRetListeAu") + " 17/01/2027";
    EXPECT_EQ(l[0].Texte.Texte(), "ALICE - " + TraduireCle("TvlConstClasse") + " : 6A");
    EXPECT_EQ(l[2].Texte.Texte(), TraduireCle("EcnImpAbsenceRecapAbsRetListeAbsenceDu") + du);
    EXPECT_EQ(l[12].Texte.Texte(), TraduireCle("EcnImpAbsenceRecapAbsRetListeAbsenceDu") + du + " (" +
                                       TraduireCle("EcnImpAbsenceRecapAbsRetListeSuite") + ")");
    EXPECT_EQ(l[10].Texte.Texte(), l[0].Texte.Texte());
    EXPECT_EQ(l[20].Texte.Texte(), l[0].Texte.Texte());
    // Monday 7 and Tuesday 8 twice, Thursday 10 in the morning: five raw half-days; only Thursday's
    // 8h misses a course (maths)
    EXPECT_EQ(l[16].Texte.Texte(), TraduireCle("EcnImpAbsenceRecapAbsRetListeTotalite"));
    EXPECT_EQ(l[16].DemiJournees.Texte(), "5");
    EXPECT_EQ(l[16].Heures.Texte(), "1h00");
    EXPECT_EQ(l[15].Heures.Texte(), "1h00");
    EXPECT_EQ(l[5].Heures.Texte(), "-");
    EXPECT_EQ(l[5].Recevable.Texte(), TraduireCle("EcnAffGrilleAbsenceEleveNon"));
    EXPECT_EQ(l[16].Fond, 0xF0E1FFu);
    EXPECT_EQ(l[3].Fond, uint32_t(vcl::clSilver));
    EXPECT_EQ(l[22].Texte.Texte(), TraduireCle("EcnImpAbsenceRecapAbsRetListeDetailMatiere"));
    EXPECT_EQ(l[25].Texte.Texte(), "MATHS");
    EXPECT_EQ(l[25].Texte2.Texte(), "1h00");
    EXPECT_EQ(l[32].Texte.Texte(), TraduireCle("EcnImpAbsenceRecapAbsRetListeRetardsDu") + du);
    EXPECT_EQ(l[35].Texte2.Texte(), "09h00");
    EXPECT_EQ(l[35].Matiere.Texte(), "MATHS");
    EXPECT_EQ(l[36].Texte.Texte(), TraduireCle("EcnAffRecapAbsRetNombreTotRetards") + " 1");
    // an empty lateness section names the period after "du", its table counts none
    ReglesImpRecapAbsRet v;
    v.LignesParPage = 50;
    v.Choix = 2;
    const std::vector<LigneImpRecapAbsRet> b = Lignes({e.bruno}, v);
    ASSERT_EQ(Forme(b, 50), "E _ S T _ t");
    EXPECT_EQ(b[2].Texte.Texte(), TraduireCle("EcnImpAbsenceRecapAbsRetListeAucunRetard") + " " + TraduireCle("TvlConstDu") + du);
    EXPECT_EQ(b[5].Texte.Texte(), TraduireCle("EcnAffRecapAbsRetNombreTotRetards") + " 0");
}


// In normal mode each kind is printed in the order of the recap screen's list, sorted on the column
// the user chose; afterwards the screen's list is still in that order.
TEST_F(ImpRecapAbsRet, OrdreDeLEcran) {
    Absences(e.alice, 5);
    ChoixAffichageAbsRet = kRecapAbsences;
    // docked in the pupil file: the pupil file's period
    essai::GardeCrochet<EtatAffichagePeriodes> periodes{AffichagePeriodes};
    AffichagePeriodes.Selection.DateDebut = Q::Jour(7);
    AffichagePeriodes.Selection.DateFin = Q::Jour(17, 1);
    TVyxPanel hote;
    hote.SetBounds(0, 0, 1200, 700);
    hote.show();
    SelectionRessources.Genre = kVueRessourceEleves;
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{e.alice});
    AfficherRecapAbsRetFicheEleve(&hote);
    struct Retrait {
        ~Retrait() {
            RetirerRecapAbsRet();
            SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{});
        }
    } retrait;
    ASSERT_TRUE(FicheRecapAbsRet());
    QApplication::processEvents();
    VieScolaireDonnees.EcranAbsencesEleveActif = [] { return RecapAbsRetAffiche(); };
    // the course hours, most first: Thursday's 8h, the only one that misses a course
    FicheRecapAbsRet()->ListeRecapAbsence->DefinirColonneTri(1, "3_A");
    // the screen's request: its lists' sorts, and the screen given its rows back after
    const DemandeImpressionRecapAbsRet d = DemandeImpressionRecapAbsRetEcran();
    EXPECT_EQ(d.Tris, (std::array<int, 4>{3, 1, 1, 1}));
    ReglesImpRecapAbsRet r;
    r.LignesParPage = 50;
    r.Choix = kRecapAbsences;
    r.Tris = d.Tris;
    r.RetablirVue = d.RetablirVue;
    const std::vector<LigneImpRecapAbsRet> l = Lignes({e.alice}, r);
    ASSERT_EQ(Forme(l, 50), "E _ S T U D D D D D t");
    EXPECT_EQ(l[5].Heures.Texte(), "1h00");
    EXPECT_EQ(l[9].Heures.Texte(), "-");
    ASSERT_TRUE(RecapAbsRetAllerALaLigne(kEvenementAbsence, 1));
    EXPECT_EQ(TexteHeuresCoursAbsenceRecap(), "1h00") << "the screen's list left in date order";
    // the batch (not normal mode) keeps the dates' order
    r.Normal = false;
    EXPECT_EQ(Lignes({e.alice}, r)[9].Heures.Texte(), "1h00");
    // in the pupil file the selection printed is the pupil file's, in its order
    ElevesCourants() = {e.clara};
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{e.bruno, e.alice});
    EXPECT_EQ(ElevesSelectionnesImpRecapAbsRet(), SelectionRessources[kVueRessourceEleves].OrdreSelection());
    EXPECT_EQ(ElevesSelectionnesImpRecapAbsRet().size(), 2u);
}

// A batch run while the absence grid is shown leaves the grid its own rows, not the last pupil's.
TEST_F(ImpRecapAbsRet, LaGrilleGardeSesLignes) {
    Absences(e.alice, 3);
    Absences(e.bruno, 1);
    essai::GardeCrochet<EtatGrilleAbsRet> grille{EtatAbsRet()};
    EtatAbsRet().GenreSaisie = kSaisieAbsence;
    SelectionRessources.Genre = kVueRessourceEleves;
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{e.alice});
    QWidget hote;
    hote.resize(1200, 760);
    hote.show();
    AfficherGrilleAbsRet(&hote);
    struct Retrait {
        ~Retrait() {
            MasquerGrilleAbsRet();
            SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{});
        }
    } retrait;
    ASSERT_TRUE(FicheGrilleAbsRet());
    // the docking lists the pupil panel's choice: ALICE chosen after it
    SelectionRessources.Genre = kVueRessourceEleves;
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{e.alice});
    ActualiserGrilleAbsRet(false);
    QApplication::processEvents();
    const auto eleves = [] {
        std::vector<uint32_t> v;
        for (uint32_t p = 1; LignesEvenementsAllerALaPosition(kIndexEvenementsEleve, p); ++p) v.push_back(EleveDeLaLigneEvenement());
        return v;
    };
    const std::vector<uint32_t> avant = eleves();
    ASSERT_EQ(avant, std::vector<uint32_t>(3, e.alice));
    TFicheimpAbsenceRecapAbsRetListe f(nullptr, 2);
    ASSERT_TRUE(f.ImprimerRecapAbsRet(2, e.bruno));
    EXPECT_NE(Tout().find("BRUNO"), std::string::npos);
    EXPECT_EQ(eleves(), avant);
}

// A class's recap printed: the pupils in the panel's order, each from a new page; a pupil whose rows
// fill his page exactly leaves no blank page; one row more continues his table on the next page
// under his name, the section heading "(suite)" and the column headings.
TEST_F(ImpRecapAbsRet, ClasseEnPdf) {
    ChoixAffichageAbsRet = kRecapAbsences;
    Lister({e.sixieme, e.cinquieme});
    ASSERT_EQ(ElevesListesImpRecapAbsRet(), (std::vector<uint32_t>{e.alice, e.clara, e.bruno}));
    ASSERT_TRUE(Imprimer({}, "impression-recap-absences-superviseur"));
    const uint32_t R = passage.LignesParPage;
    ASSERT_GT(R, 20u);
    EXPECT_EQ(test::PagesImprimees(), 3);
    EXPECT_EQ(attentes, 1);
    // ALICE's pupil heading, blank, section heading, two heading rows, R - 6 absences, total
    Absences(e.alice, R - 6);
    Absences(e.clara, 1);
    std::remove(Pdf().c_str());
    ASSERT_TRUE(Imprimer());
    ASSERT_EQ(test::PagesImprimees(), 3);
    EXPECT_EQ(passage.Lignes, R + R + 3);
    const std::string aucune = U(TraduireCle("EcnImpAbsenceRecapAbsRetListeAucuneAbsence") + " " + TraduireCle("TvlConstDu"));
    const std::string suite = U("(" + TraduireCle("EcnImpAbsenceRecapAbsRetListeSuite") + ")");
    const std::string p1 = test::PageImprimee(1), p2 = test::PageImprimee(2), p3 = test::PageImprimee(3);
    EXPECT_NE(p1.find("ALICE - Classe : 6A"), std::string::npos) << p1;
    EXPECT_NE(p1.find(U(TraduireCle("EcnImpAbsenceRecapAbsRetListeTotalite"))), std::string::npos) << "the total ends the full page\n" << p1;
    EXPECT_EQ(p1.find("CLARA"), std::string::npos);
    // her class over the year: 5B, where she ends it
    EXPECT_NE(p2.find("CLARA - Classe : 5B"), std::string::npos) << p2;
    EXPECT_EQ(p2.find("ALICE"), std::string::npos) << p2;
    EXPECT_NE(p3.find("BRUNO - Classe : 5B"), std::string::npos) << p3;
    EXPECT_NE(p3.find(aucune + " 07/09/2026"), std::string::npos) << p3;
    EXPECT_NE(p1.find(U(TraduireCle("EcnImpRessourceProfesseurIdentANNEESCOLAIRE")) + " : 2026/2027"), std::string::npos) << p1;

    // one more: the table goes on over a second page, its headings again
    UneAbsence(e.alice, Q::Place(17, 0, 12), Q::Place(17, 0, 12));
    std::remove(Pdf().c_str());
    ASSERT_TRUE(Imprimer());
    ASSERT_EQ(test::PagesImprimees(), 4);
    const std::string q1 = test::PageImprimee(1), q2 = test::PageImprimee(2);
    EXPECT_EQ(q1.find(suite), std::string::npos);
    EXPECT_EQ(q1.find(U(TraduireCle("EcnImpAbsenceRecapAbsRetListeTotalite"))), std::string::npos) << q1;
    EXPECT_NE(q2.find("ALICE - Classe : 6A"), std::string::npos) << q2;
    EXPECT_NE(q2.find(U(TraduireCle("EcnImpAbsenceRecapAbsRetListeAbsenceDu")) + " 07/09/2026"), std::string::npos) << q2;
    EXPECT_NE(q2.find(suite), std::string::npos) << q2;
    for (const char* cle : {"EcnAffGrilleAbsenceEleveDate", "EcnAffGrilleAbsenceEleveMotif", "EcnAffGrilleAbsenceEleveStatuts"})
        EXPECT_NE(q2.find(U(TraduireCle(cle))), std::string::npos) << cle << "\n" << q2;
    EXPECT_NE(q2.find("17/12"), std::string::npos) << "the last absence on the second page\n" << q2;
    EXPECT_NE(test::PageImprimee(3).find("CLARA"), std::string::npos);
    test::Poppler("pdftoppm", {"-png", "-r", "70", "-f", "2", "-l", "2", "-singlefile", QString::fromStdString(Pdf()),
                               essai::DossierArtefacts() + "/impression-recap-suite-superviseur"});
}

// The display choice 0: the meals and the lateness on pages of their own unless the lists may
// share a page; the empty recaps left out when asked; the options kept from one opening to the
// next; a settled absence's tick an "X" in black and white.
TEST_F(ImpRecapAbsRet, OptionsEtNoirEtBlanc) {
    const uint32_t reglee = UneAbsence(e.alice, Q::Place(8, 0), Q::Place(8, 0));
    ASSERT_TRUE(StockageAllerAuRecord(UniteAbsences().Table(), reglee));
    ASSERT_TRUE(AbsenceModifierReglement(true));
    UneAbsence(e.alice, Q::Place(10, 2), Q::Place(10, 2));
    UnRetard(e.alice, Q::Place(8, 1));
    Regime(e.alice, demiPension);
    ASSERT_TRUE(CreerAbsenceRepas(e.alice, 1, Q::Jour(9)));
    ChoixAffichageAbsRet = kRecapAbsencesEtRetards;
    Lister({e.sixieme});
    const std::string repas = U(TraduireCle("EcnImpRecapAbsRetAbsencesRepasDu"));
    const std::string retards = U(TraduireCle("EcnImpAbsenceRecapAbsRetListeRetardsDu"));

    // ALICE's absences, meals and lateness on three pages; CLARA (no meals) her absences and lateness
    ASSERT_TRUE(Imprimer({}, "impression-recap-options-superviseur"));
    ASSERT_EQ(test::PagesImprimees(), 5);
    EXPECT_NE(test::PageImprimee(2).find(repas), std::string::npos) << test::PageImprimee(2);
    EXPECT_NE(test::PageImprimee(2).find("ALICE - Classe"), std::string::npos) << "the pupil named again";
    EXPECT_NE(test::PageImprimee(3).find(retards), std::string::npos) << test::PageImprimee(3);
    EXPECT_NE(test::PageImprimee(3).find("ALICE - Classe"), std::string::npos);
    EXPECT_EQ(Compter(Tout(), repas), 1u) << "CLARA takes no meals";

    // the lists on one page
    std::remove(Pdf().c_str());
    ASSERT_TRUE(Imprimer([](TFicheimpAbsenceRecapAbsRetListe& f) { Cliquer(f, f.CheckBoxListeParPage); }));
    ASSERT_EQ(test::PagesImprimees(), 2);
    const std::string p1 = test::PageImprimee(1);
    EXPECT_LT(p1.find(U(TraduireCle("EcnImpAbsenceRecapAbsRetListeAbsenceDu"))), p1.find(repas));
    EXPECT_LT(p1.find(repas), p1.find(retards)) << p1;
    EXPECT_EQ(Compter(p1, "ALICE - Classe"), 1u);

    // only the recaps with something: CLARA left out; the first choice was kept
    std::remove(Pdf().c_str());
    ASSERT_TRUE(Imprimer([](TFicheimpAbsenceRecapAbsRetListe& f) {
        EXPECT_TRUE(f.CheckBoxListeParPage->isChecked()) << "the option was not kept";
        EXPECT_FALSE(f.CheckBoxRecapNonVide->isChecked());
        Cliquer(f, f.CheckBoxRecapNonVide);
    }));
    ASSERT_EQ(test::PagesImprimees(), 1);
    EXPECT_EQ(Tout().find("CLARA"), std::string::npos);

    // in colour the tick is a picture; in black and white an "X"
    const std::string enCouleur = LigneDe(test::PageImprimee(1), "08/09 de");
    ASSERT_FALSE(enCouleur.empty()) << test::PageImprimee(1);
    EXPECT_EQ(enCouleur.find(" X"), std::string::npos) << enCouleur;
    std::remove(Pdf().c_str());
    ASSERT_TRUE(Imprimer([](TFicheimpAbsenceRecapAbsRetListe& f) {
        if (!f.QRVCLImprimante1->CheckNoirEtBlanc->isChecked()) QTest::mouseClick(f.QRVCLImprimante1->CheckNoirEtBlanc, Qt::LeftButton);
    }, "impression-recap-noir-et-blanc-superviseur"));
    const std::string p = test::PageImprimee(1);
    const std::string settled = LigneDe(p, "08/09 de"), open = LigneDe(p, "10/09 de");
    ASSERT_FALSE(open.empty()) << p;
    EXPECT_EQ(settled.substr(settled.find_last_not_of(' ') - 1, 2), " X") << settled;
    EXPECT_EQ(open.find(" X"), std::string::npos) << open;
}

// Nothing listed: said, and no form. Another screen: not the command's.
TEST_F(ImpRecapAbsRet, Refus) {
    Lister({});
    EXPECT_FALSE(Imprimer());
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie")});
    VieScolaireDonnees.EcranAbsencesEleveActif = [] { return false; };
    EXPECT_FALSE(LancerImpressionRecapAbsRet(true));
    VieScolaireDonnees.EcranAbsencesEleveActif = [] { return true; };
    EXPECT_TRUE(LancerImpressionRecapAbsRet(true));

    // the command's form on a page of three rows: said, nothing printed; four rows print
    Lister({e.sixieme});
    messages.clear();
    TFicheimpAbsenceRecapAbsRetListe f;
    EXPECT_TRUE(f.Erreur.empty());
    ASSERT_GT(MargesPour(f.QRVCLReport1, 3), 0);
    EXPECT_FALSE(f.ImprimerRecapAbsRet(2, 0));
    EXPECT_EQ(messages, std::vector<std::string>{TraduireCle("EcnImpCourriersEnvoyesEspaceImpressionInsuffisant")});
    EXPECT_EQ(test::PagesImprimees(), 0);
    ASSERT_GT(MargesPour(f.QRVCLReport1, 4), 0);
    messages.clear();
    // not shown: nobody checked 'Tout' yet
    f.QRVCLImprimante1->CocherRessourceTout(true);
    EXPECT_TRUE(f.ImprimerRecapAbsRet(2, 0));
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_GT(test::PagesImprimees(), 0);
}

// The batch's form, silent (mode 2): one pupil a run, his name in the document's title, no wait
// window and no message; a page of three rows or an empty recap only answer false.
TEST_F(ImpRecapAbsRet, LotParEleve) {
    Absences(e.alice, 2);
    Absences(e.clara, 1);
    ChoixAffichageAbsRet = kRecapAbsences;
    TFicheimpAbsenceRecapAbsRetListe f(nullptr, 2);
    EXPECT_TRUE(f.ImprimerSelection);
    EXPECT_EQ(f.Mode(), 2);
    ASSERT_TRUE(f.ImprimerRecapAbsRet(2, e.clara));
    EXPECT_EQ(f.Choix, 0) << "the batch prints the first display";
    EXPECT_EQ(attentes, 0);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(f.QRVCLReport1.TitreDocument, "Tavelin - " + TraduireCle("EcnImpRecapAbsRetTitreDocument") + " - CLARA");
    // her absences, then her lateness on a page of its own
    ASSERT_EQ(test::PagesImprimees(), 2);
    EXPECT_NE(test::PageImprimee(1).find("CLARA - Classe : 5B"), std::string::npos) << test::PageImprimee(1);
    EXPECT_NE(test::PageImprimee(2).find(U(TraduireCle("EcnImpAbsenceRecapAbsRetListeAucunRetard"))), std::string::npos);
    EXPECT_EQ(Tout().find("ALICE"), std::string::npos);

    // the options as saved: empty recaps left out; BRUNO then prints nothing
    TProprietes* o = ObtenirProprietesImpression().ObtenirProprietes("impRecapAbsRetListe");
    ASSERT_TRUE(o);
    o->AjouterBooleen("BPageSansAbsSansRet", false);
    std::remove(Pdf().c_str());
    EXPECT_FALSE(f.ImprimerRecapAbsRet(2, e.bruno));
    EXPECT_EQ(f.DernierPassage.Lignes, 0u);
    EXPECT_TRUE(messages.empty()) << messages.front();

    // the margins that leave three rows, then four
    TQRVCLReport& r = f.QRVCLReport1;
    ASSERT_GT(MargesPour(r, 3), 0);
    std::remove(Pdf().c_str());
    EXPECT_FALSE(f.ImprimerRecapAbsRet(2, e.alice));
    EXPECT_EQ(f.DernierPassage.LignesParPage, 3u);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(test::PagesImprimees(), 0);
    ASSERT_GT(MargesPour(r, 4), 0);
    EXPECT_TRUE(f.ImprimerRecapAbsRet(2, e.alice));
    EXPECT_GT(test::PagesImprimees(), 1);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// A request made without the screen, as a batch or another station makes it: its display choice and
// its pupils in its order are printed, whatever the screen's choice and the pupil panel hold.
TEST_F(ImpRecapAbsRet, LaDemandeSeuleDitQuoiImprimer) {
    Absences(e.alice, 2);
    UnRetard(e.alice, Q::Place(8, 1));
    UnRetard(e.clara, Q::Place(9, 1));
    ChoixAffichageAbsRet = kRecapAbsences;
    Lister({});
    DemandeImpressionRecapAbsRet d;
    d.Choix = kRecapRetards;
    d.Tous = {e.clara, e.alice};
    TFicheimpAbsenceRecapAbsRetListe f(d);
    ASSERT_TRUE(f.Erreur.empty()) << f.Erreur;
    f.QRVCLImprimante1->CocherRessourceTout(true);
    ASSERT_TRUE(f.ImprimerRecapAbsRet(2, 0));
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_EQ(test::PagesImprimees(), 2);
    const std::string retards = U(TraduireCle("EcnImpAbsenceRecapAbsRetListeRetardsDu"));
    const std::string p1 = test::PageImprimee(1), p2 = test::PageImprimee(2);
    EXPECT_NE(p1.find("CLARA - Classe"), std::string::npos) << p1;
    EXPECT_NE(p1.find(retards), std::string::npos) << p1;
    EXPECT_NE(p2.find("ALICE - Classe"), std::string::npos) << p2;
    EXPECT_NE(p2.find(retards), std::string::npos) << p2;
    EXPECT_EQ(Tout().find(U(TraduireCle("EcnImpAbsenceRecapAbsRetListeAbsenceDu"))), std::string::npos) << "the screen's choice printed";
}

// Pupils chosen in the panel: the selection is offered first and printed in the order it was made.
TEST_F(ImpRecapAbsRet, SelectionDansSonOrdre) {
    ChoixAffichageAbsRet = kRecapAbsences;
    Lister({e.sixieme, e.cinquieme});
    ElevesCourants() = {e.bruno, e.alice};
    std::string selection;
    ASSERT_TRUE(Imprimer([&](TFicheimpAbsenceRecapAbsRetListe& f) {
        EXPECT_TRUE(f.QRVCLImprimante1->RadioSelection->isChecked());
        selection = f.QRVCLImprimante1->RadioSelection->text().toStdString();
    }));
    EXPECT_NE(selection.find("(2)"), std::string::npos) << selection;
    ASSERT_EQ(test::PagesImprimees(), 2);
    EXPECT_NE(test::PageImprimee(1).find("BRUNO - Classe"), std::string::npos) << test::PageImprimee(1);
    EXPECT_NE(test::PageImprimee(2).find("ALICE - Classe"), std::string::npos) << test::PageImprimee(2);
    EXPECT_EQ(Tout().find("CLARA"), std::string::npos);
}

} // namespace
