// The absence recaps walked through as their users walk them, on the demonstration base with today a
// Tuesday of the year's second whole week: logged in, the school-life tab and its recaps page clicked.
// The school-life officer (every statistic) clicks the recap list, changes the counting mode with the
// keys, ticks cumulate by class and opens a class by a double click, types a minimum per pupil (a
// refused entry, then a good one), opens the classes' pick list and cancels it, goes to the day table
// and changes its status kind, to the missed meals, then changes the period; after each step the
// rows are compared with the base's own counts. A teacher and a consulting user get the per-pupil
// recap alone. Nothing of it is a change to the base. A picture of each step for each user.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Boucle.h"
#include "GardeCrochet.h"
#include "PunitionsEssai.h"
#include "RecapitulatifsDemoEssai.h"
#include "SemainesDemoEssai.h"
#include "admin/DroitsFonctionnels.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/VclBtns.h"
#include "dialogs/ListeSelection.h"
#include "dialogs/PeriodeAbsence.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/recap/ComptageRecapListe.h"
#include "schoollife/recap/CriteresSelectionAbsRet.h"
#include "schoollife/recap/HoteRecapitulatifs.h"
#include "schoollife/recap/RecapListe.h"
#include "schoollife/recap/RecapRepas.h"
#include "schoollife/recap/RecapTableau.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/ModeAcces.h"
#include "tables/viescolaire/ComptesAbsences.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/temps/PlacesHoraires.h"
#include "schoollife/recap/SelectionsRecapitulatifs.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlRetard.h"

namespace tvl {
namespace {

enum class QuiParcoursRecap { VieScolaire, Enseignant, Consultation };

const char* NomParcoursRecap(QuiParcoursRecap qui) {
    switch (qui) {
    case QuiParcoursRecap::VieScolaire: return "vie-scolaire";
    case QuiParcoursRecap::Enseignant: return "enseignant";
    case QuiParcoursRecap::Consultation: return "consultation";
    }
    return "";
}

// What the base holds for a pupil over a window of places, read from its own tables.
struct CompteBaseParcoursRecap {
    int32_t absences = 0, retards = 0;
    uint32_t demiJournees = 0; // raw half-days, any flag
};

// Every pupil with an absence holding an open place of the window, or a lateness on an open place of
// it; every class, reason and regime chosen (the record as a base load leaves it).
std::map<uint32_t, CompteBaseParcoursRecap> CompterBaseParcoursRecap(uint32_t de, uint32_t a) {
    std::map<uint32_t, CompteBaseParcoursRecap> m;
    TTableStockage* ta = UniteAbsences().Table();
    TTableStockage* tr = UniteRetards().Table();
    TTableStockage* te = UniteEleves().Table();
    TPositionSauvee pa(ta), pr(tr), pe(te);
    for (bool ok = StockageAllerAuPremier(ta, 0); ok; ok = StockageAllerAuSuivant(ta, 0))
        if (AbsenceCourante().Eleve != 0 && AbsenceCompterPlacesOuvreesEntre(de, a) > 0) ++m[AbsenceCourante().Eleve].absences;
    for (bool ok = StockageAllerAuPremier(tr, 0); ok; ok = StockageAllerAuSuivant(tr, 0)) {
        const Retard& r = RetardCourant();
        if (r.Eleve != 0 && r.Place >= de && r.Place <= a && EstPlaceOuvree(r.Place)) ++m[r.Eleve].retards;
    }
    for (auto& [eleve, c] : m)
        if (c.absences > 0 && StockageAllerAuRecord(te, eleve)) c.demiJournees = EleveCompterDJBrutes(de, a);
    return m;
}

// The missed meals the base holds over the display period.
uint32_t AbsencesRepasNombreParcours() {
    TTableStockage* t = UniteAbsencesRepas().Table();
    TPositionSauvee p(t);
    uint32_t n = 0;
    for (bool ok = StockageAllerAuPremier(t, 0); ok; ok = StockageAllerAuSuivant(t, 0))
        if (AbsenceRepasCourante().Date >= VieScolaire.DateDebut && AbsenceRepasCourante().Date < VieScolaire.DateFin + 1) ++n;
    return n;
}

// The recap list's rows: pupil rows by record number, class rows by class position.
struct LignesParcoursRecap {
    std::map<uint32_t, LigneRecapListeAbsRet> eleves;
    std::map<uint32_t, LigneRecapListeAbsRet> classes;
};

LignesParcoursRecap LireLignesParcoursRecap() {
    LignesParcoursRecap r;
    for (const LigneRecapListeAbsRet& l : RecapListeAbsRet.Lignes.Lignes()) {
        if (l.Eleve == 0) r.classes[l.Classe] = l;
        else r.eleves[StockageRecordALaPosition(UniteEleves().Table(), l.Eleve, UniteEleves().Description().IndexNom)] = l;
    }
    return r;
}

// The pupils of the base's count above the minimum (raw half-days) against the list's pupil rows:
// each has his row with the base's absences, lateness and half-days, and no row counts absences of a
// pupil at or below it.
void ComparerListeALaBaseParcoursRecap(uint32_t minimum) {
    const auto base = CompterBaseParcoursRecap(RecapListeAbsRet.PremierePlace, RecapListeAbsRet.DernierePlace);
    const LignesParcoursRecap lignes = LireLignesParcoursRecap();
    int32_t absences = 0, retards = 0;
    uint32_t listes = 0;
    for (const auto& [eleve, c] : base) {
        SCOPED_TRACE("pupil " + std::to_string(eleve));
        const auto it = lignes.eleves.find(eleve);
        if (c.absences > 0 && c.demiJournees > minimum) {
            ++listes;
            ASSERT_NE(it, lignes.eleves.end());
            EXPECT_EQ(it->second.Absences, c.absences);
            EXPECT_EQ(it->second.Retards, c.retards);
            EXPECT_EQ(it->second.Total, c.demiJournees);
            absences += c.absences;
            retards += c.retards;
        } else if (it != lignes.eleves.end()) {
            EXPECT_EQ(it->second.Absences, 0) << c.demiJournees << " half-days, minimum " << minimum;
            EXPECT_EQ(it->second.Retards, c.retards);
            retards += c.retards;
        }
    }
    for (const auto& [eleve, l] : lignes.eleves) EXPECT_TRUE(base.count(eleve)) << "pupil " << eleve << " has nothing in the window";
    EXPECT_GE(lignes.eleves.size(), size_t(listes));
    std::string texte;
    LireTotalNombreAbsencesRecapListe(texte);
    EXPECT_EQ(texte, std::to_string(absences));
    LireTotalRetardsRecapListe(texte);
    EXPECT_EQ(texte, std::to_string(retards));
}

class RecapitulatifsParcours : public essai_demo::PunitionsSurDemo,
                               public ::essai_demo::GardesRecapitulatifsDemo<2, 1>,
                               public ::testing::WithParamInterface<QuiParcoursRecap> {
public:
    static constexpr int kDroitProfToutesAbsences = 16, kDroitProfStatistiquesAbsences = 29;
    ::essai::GardeCrochet<int> triListe_{ColonneTriRecapListe};
    ::essai::GardeCrochet<std::string> triRepas_{ColonneTriRecapRepas};
    ::essai::GardeCrochet<bool> absences_{AfficherAbsencesRecap}, retards_{AfficherRetardsRecap};
    ::essai::GardeCrochet<PeriodeDates> consultation_{PeriodeConsultationAbsences};
    // the recaps' record's options a base load resets, for tests that load none
    struct GardeCriteresParcoursRecap {
        CriteresRecapAbsRet& c = CriteresRecapitulatifs();
        const uint8_t statut = c.GenreStatut, comptage = c.Comptabilisation;
        const bool cumul = c.CumulParClasse, minimumActif = c.MinimumParEleveActif;
        const uint32_t minimum = c.MinimumParEleve;
        ~GardeCriteresParcoursRecap() {
            c.GenreStatut = statut, c.Comptabilisation = comptage, c.CumulParClasse = cumul;
            c.MinimumParEleveActif = minimumActif, c.MinimumParEleve = minimum;
        }
    } criteres_;
    ::essai_demo::GardeContexteRecapListeDemo contexte_;
    std::array<uint8_t, 3> dernieres_{};
    ::essai::ConnexionNotes connexion;
    // a consulting user whose group may see the absences and the statistics, not every statistic
    static constexpr ::essai::CompteEssai kLecteur{"LCT", "LECTURE"};

    RecapitulatifsParcours() {
        for (uint8_t g = 0; g < 3; ++g) dernieres_[g] = DerniereVueGroupeStatAbsenceRetard(g);
        // the recaps group opens on its first view, as at program start
        DefinirDerniereVueGroupeStatAbsenceRetard(kGroupeRecapitulatifs, kVueRecapAbsRet);
    }
    void TearDown() override {
        PunitionsSurDemo::TearDown();
        for (uint8_t g = 0; g < 3; ++g) DefinirDerniereVueGroupeStatAbsenceRetard(g, dernieres_[g]);
    }

    void OuvrirPour(QuiParcoursRecap qui) {
        switch (qui) {
        case QuiParcoursRecap::VieScolaire:
            ASSERT_NO_FATAL_FAILURE(
                OuvrirAvecDroits({Droit::SBAccesAbsences, Droit::SBVisualisationStat, Droit::SBAccesTouteStatAbsClasse}, 1280, 760));
            break;
        case QuiParcoursRecap::Enseignant:
            ASSERT_NO_FATAL_FAILURE(
                OuvrirEnseignantAvecDroits(connexion, {{kDroitProfToutesAbsences, 1}, {kDroitProfStatistiquesAbsences, 1}}, [] {}));
            break;
        case QuiParcoursRecap::Consultation:
            connexion_.emplace(std::vector<::essai::GroupeEssai>{
                {kLecteur, "Lecteurs", ngConsultation, ::essai::SeulsDroits({Droit::SBAccesAbsences, Droit::SBVisualisationStat})}});
            ASSERT_TRUE(connexion_->Connecter(kLecteur));
            ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 760));
            ASSERT_EQ(ModeAcces, kAccesConsultation);
            break;
        }
    }
    void Image(const char* etape) { test::SauverImage(f, std::string("recap-parcours-") + etape + "-" + NomParcoursRecap(GetParam())); }
    static void CliquerPageRecaps() {
        ASSERT_NO_FATAL_FAILURE(CliquerPage(kPageRecapitulatifs));
        ASSERT_EQ(PageVieScolaireCourante(), kPageRecapitulatifs);
    }
    static std::string Boutons() { return ::essai_demo::BoutonsRecapitulatifsDemo(); }
    static void CliquerCase(QCheckBox* c) {
        ASSERT_TRUE(c->isVisible());
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    // Typed into a numeric field and ended by Enter; whether the error colours showed on the way.
    static bool Saisir(TChampNumeriqueCriteresAbsRet* champ, const char* texte) {
        // the keys go to the active window, as the user's do
        champ->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(champ->window()));
        QTest::mouseClick(champ, Qt::LeftButton, {}, champ->rect().center());
        EXPECT_TRUE(champ->hasFocus());
        champ->selectAll();
        bool erreur = false;
        for (const char* c = texte; *c; ++c) {
            QTest::keyClicks(champ, QString(QChar(*c)));
            erreur = erreur || champ->EnErreur();
        }
        QTest::keyClick(champ, Qt::Key_Return);
        essai_coquille::TournerJusquAOisivete();
        EXPECT_FALSE(champ->hasFocus()) << "Enter gives the focus to the field's row";
        return erreur;
    }
    static void Touche(QComboBox* combo, Qt::Key k) {
        combo->setFocus();
        QTest::keyClick(combo, k);
        essai_coquille::TournerJusquAOisivete();
    }
    // The period chooser's item of that text chosen with the keys; the display period follows the
    // dates the chooser gives.
    static void ChoisirPeriode(const char* texte) {
        ASSERT_NO_FATAL_FAILURE(::essai_demo::ChoisirPeriodeAbsenceDemo(texte));
        const PeriodeDates p = FichePeriodeAbsence->PeriodePickers();
        EXPECT_EQ(VieScolaire.DateDebut, p.Debut);
        EXPECT_EQ(VieScolaire.DateFin, p.Fin);
        EXPECT_TRUE(VieScolaire.Semaines == SemainesDePeriodeStatAbsenceRetard(p.Debut, p.Fin));
    }
    static std::vector<uint32_t> Elements(const LongSet& s) {
        std::vector<uint32_t> v;
        for (uint32_t i = 1; i <= s.Nombre; ++i) v.push_back(s[i]);
        return v;
    }
};

TEST_P(RecapitulatifsParcours, LeParcoursDeLEcranSansRienEcrire) {
    const QuiParcoursRecap qui = GetParam();
    ASSERT_NO_FATAL_FAILURE(OuvrirPour(qui));
    ASSERT_FALSE(BaseModifiee());
    ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
    ASSERT_NO_FATAL_FAILURE(CliquerPageRecaps());
    ASSERT_TRUE(HoteStatAbsenceRetardOuvert());
    TFicheAffichageStatAbsenceRetard* hote = FicheStatAbsenceRetard();
    ASSERT_NE(hote, nullptr);
    Image("accueil");

    if (qui != QuiParcoursRecap::VieScolaire) {
        // the per-pupil recap alone, with the pupil panel rather than the criteria column
        EXPECT_EQ(Boutons(), "1*");
        for (TVyxSpeedButton* b : {hote->BtnRecapListe, hote->BtnRecapTableau, hote->BtnRecapRepas}) EXPECT_FALSE(b->isVisible());
        EXPECT_EQ(VueStatAbsenceRetard(), kVueRecapAbsRet);
        EXPECT_EQ(FicheCriteresSelectionAbsRet(), nullptr);
        EXPECT_EQ(hote->PanelTitreStatistiques->Caption(), "") << "the view's own titles";
        ASSERT_NO_FATAL_FAILURE(ChoisirPeriode("Mois en cours"));
        EXPECT_EQ(Boutons(), "1*");
        Image("periode");
        EXPECT_FALSE(BaseModifiee());
        EXPECT_TRUE(messages.empty()) << messages.front();
        return;
    }

    // the list: the window of the display period, each pupil's row as the base counts him
    EXPECT_EQ(Boutons(), "1* 2 3 4");
    ASSERT_NO_FATAL_FAILURE(Cliquer(hote->BtnRecapListe));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueRecapListe);
    EXPECT_EQ(Boutons(), "1 2* 3 4");
    TFicheAffichageRecapListeAbsRet* liste = FicheRecapListeAbsRet();
    TFicheCriteresSelectionAbsRet* panneau = FicheCriteresSelectionAbsRet();
    ASSERT_NE(liste, nullptr);
    ASSERT_NE(panneau, nullptr);
    CriteresRecapAbsRet& criteres = CriteresRecapitulatifs();
    EXPECT_EQ(criteres.Comptabilisation, kComptageDJBrutes) << "the load's default";
    // the demonstration week has lateness only: the whole year, which has absences
    ASSERT_NO_FATAL_FAILURE(ChoisirPeriode("Ann\xE9" "e compl\xE8" "te"));
    EXPECT_EQ(VieScolaire.DateDebut, LireCalendrier().PremierJour);
    EXPECT_EQ(RecapListeAbsRet.PremierePlace, ConvertirDateEnPlace(VieScolaire.DateDebut));
    EXPECT_EQ(RecapListeAbsRet.DernierePlace, ConvertirDateEnDernierePlace(VieScolaire.DateFin));
    const size_t elevesListes = LireLignesParcoursRecap().eleves.size();
    ASSERT_GT(elevesListes, 0u);
    ASSERT_NO_FATAL_FAILURE(ComparerListeALaBaseParcoursRecap(0));
    EXPECT_EQ(liste->ListeRecapListeAbsRet->Liste->RowCount(), 2 + int(elevesListes));
    Image("liste");

    // the counting mode with the keys: computed half-days, then raw again
    Touche(panneau->ComboChoixComptabilisation, Qt::Key_Down);
    EXPECT_EQ(criteres.Comptabilisation, kComptageDJCalculees);
    EXPECT_EQ(RecapListeAbsRet.Comptabilisation, kComptageDJCalculees);
    EXPECT_EQ(LireLignesParcoursRecap().eleves.size(), elevesListes) << "the same pupils, counted otherwise";
    Image("comptage-calcule");
    Touche(panneau->ComboChoixComptabilisation, Qt::Key_Up);
    EXPECT_EQ(criteres.Comptabilisation, kComptageDJBrutes);
    ASSERT_NO_FATAL_FAILURE(ComparerListeALaBaseParcoursRecap(0));

    // cumulate by class: one shown row per class of the listed pupils, carrying their sums
    ASSERT_NO_FATAL_FAILURE(CliquerCase(panneau->CBCumulParClasse));
    EXPECT_TRUE(criteres.CumulParClasse);
    LignesParcoursRecap lignes = LireLignesParcoursRecap();
    std::map<uint32_t, std::pair<uint32_t, uint32_t>> parClasse; // pupils, half-days
    for (const auto& [eleve, l] : lignes.eleves) {
        ++parClasse[l.Classe].first;
        parClasse[l.Classe].second += l.Total;
        EXPECT_EQ(l.Visible, 0) << "pupil rows wait under their class";
    }
    ASSERT_EQ(lignes.classes.size(), parClasse.size());
    for (const auto& [classe, l] : lignes.classes) {
        SCOPED_TRACE("class " + std::to_string(classe));
        EXPECT_EQ(l.Visible, 1);
        EXPECT_EQ(l.Total, parClasse[classe].second);
    }
    EXPECT_EQ(CompterLignesVisiblesRecapListe(), uint32_t(parClasse.size()));
    EXPECT_EQ(liste->ListeRecapListeAbsRet->Liste->RowCount(), 2 + int(parClasse.size()));
    std::string texte;
    LireTotalClassesRecapListe(texte);
    EXPECT_EQ(texte, std::to_string(parClasse.size()) + " classes") << "each class counted once";
    Image("cumul");

    // a double click on the first class row opens its pupils under it
    uint32_t premiereClasse = 0;
    {
        const LigneRecapListeAbsRet* premiere = LigneRecapListeALaPosition(1);
        ASSERT_NE(premiere, nullptr);
        ASSERT_EQ(premiere->Eleve, 0u);
        premiereClasse = premiere->Classe;
    }
    {
        TVyxStringList* l = liste->ListeRecapListeAbsRet->Liste;
        vcl::TRect r;
        l->RectangleCellule(0, l->FixedRows(), r);
        const QPoint centre((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(l->Client(), Qt::LeftButton, {}, centre);
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(CompterLignesVisiblesRecapListe(), uint32_t(parClasse.size() + parClasse[premiereClasse].first));
    for (const auto& [eleve, l] : LireLignesParcoursRecap().eleves) EXPECT_EQ(l.Visible, l.Classe == premiereClasse ? 1 : 0) << eleve;
    Image("classe-ouverte");

    // the minimum per pupil: "100" refused by the field's picture, then 2
    ASSERT_NO_FATAL_FAILURE(CliquerCase(panneau->CheckBoxNombre));
    EXPECT_TRUE(criteres.MinimumParEleveActif);
    EXPECT_TRUE(Saisir(panneau->MinimumAbsence, "100"));
    EXPECT_EQ(criteres.MinimumParEleve, 0u);
    EXPECT_EQ(panneau->MinimumAbsence->text().toStdString(), "0");
    EXPECT_FALSE(panneau->MinimumAbsence->EnErreur());
    ASSERT_NO_FATAL_FAILURE(ComparerListeALaBaseParcoursRecap(0));
    EXPECT_FALSE(Saisir(panneau->MinimumAbsence, "2"));
    EXPECT_EQ(criteres.MinimumParEleve, 2u);
    EXPECT_EQ(RecapListeAbsRet.MinimumParEleve, 2u);
    ASSERT_NO_FATAL_FAILURE(ComparerListeALaBaseParcoursRecap(2));
    {
        // both sides of the minimum are in the year: the filter took some pupils away and kept others
        uint32_t dessous = 0, dessus = 0;
        for (const auto& [eleve, c] : CompterBaseParcoursRecap(RecapListeAbsRet.PremierePlace, RecapListeAbsRet.DernierePlace))
            if (c.absences > 0) ++(c.demiJournees > 2 ? dessus : dessous);
        EXPECT_GT(dessous, 0u);
        EXPECT_GT(dessus, 0u);
    }
    Image("minimum");

    // the classes' pick list, everything unticked then cancelled: the set and the rows as they were
    const std::vector<uint32_t> classesAvant = Elements(criteres.Classes);
    const size_t lignesAvant = LireLignesParcoursRecap().eleves.size();
    int listes = 0;
    {
        test::Repondeur<TFicheListeSelection> r([&](TFicheListeSelection* l) {
            ++listes;
            QTest::mouseClick(l->BtnDecocher, Qt::LeftButton, {}, l->BtnDecocher->rect().center());
            QTest::mouseClick(l->BtnAnnuler, Qt::LeftButton, {}, l->BtnAnnuler->rect().center());
        });
        ASSERT_NO_FATAL_FAILURE(Cliquer(panneau->BtnSelectionClasses));
    }
    EXPECT_EQ(listes, 1);
    EXPECT_EQ(Elements(criteres.Classes), classesAvant);
    EXPECT_EQ(LireLignesParcoursRecap().eleves.size(), lignesAvant);

    // the day table: a column per worked day, a row per pupil the base has something for
    ASSERT_NO_FATAL_FAILURE(Cliquer(hote->BtnRecapTableau));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueRecapTableau);
    EXPECT_EQ(Boutons(), "1 2 3* 4");
    EXPECT_EQ(FicheRecapListeAbsRet(), nullptr);
    TFicheAffichageRecapTableauAbsRet* tableau = FicheRecapTableauAbsRet();
    ASSERT_NE(tableau, nullptr);
    panneau = FicheCriteresSelectionAbsRet();
    ASSERT_NE(panneau, nullptr);
    uint32_t jours = 0;
    for (double d = VieScolaire.DateDebut; d <= VieScolaire.DateFin + 0.5; d += 1)
        if (EstJourOuvre(CalculerIndiceJourDate(d)) && !EstJourFerie(d)) ++jours;
    EXPECT_EQ(NombreColonnesRecapTableau(), jours);
    const auto base = CompterBaseParcoursRecap(ConvertirDateEnPlace(VieScolaire.DateDebut), ConvertirDateEnDernierePlace(VieScolaire.DateFin));
    EXPECT_GT(NombreLignesRecapTableau(), 0u);
    EXPECT_LE(NombreLignesRecapTableau(), uint32_t(base.size()));
    EXPECT_EQ(tableau->ListeRecapTableauAbsRet->RowCount(), int(NombreLignesRecapTableau()) + 2);
    Image("tableau");
    const uint8_t statut = criteres.GenreStatut;
    Touche(panneau->ComboChoixStatut, Qt::Key_Down);
    EXPECT_EQ(criteres.GenreStatut, uint8_t(statut + 1));
    EXPECT_EQ(panneau->ComboChoixStatut->currentIndex(), statut + 1);
    EXPECT_TRUE(panneau->LabelCouleurClaire->isVisible());
    Image("tableau-statut");

    // the missed meals: no missed meal in the demonstration base, its absences' rows
    ASSERT_NO_FATAL_FAILURE(Cliquer(hote->BtnRecapRepas));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueRecapRepas);
    EXPECT_EQ(Boutons(), "1 2 3 4*");
    ASSERT_NE(FicheRecapRepasAbsRet(), nullptr);
    EXPECT_EQ(RecapRepasAbsRetActif, &RecapRepasAbsRet);
    EXPECT_EQ(AbsencesRepasNombreParcours(), 0u);
    LireTotalRepasMidiRecapRepas(texte);
    EXPECT_EQ(texte, "0");
    Image("repas");

    // the month in the period chooser: the meals follow, then the list over the month
    ASSERT_NO_FATAL_FAILURE(ChoisirPeriode("Mois en cours"));
    EXPECT_EQ(RecapRepasAbsRet.PremierePlace, ConvertirDateEnPlace(VieScolaire.DateDebut));
    Image("repas-mois");
    ASSERT_NO_FATAL_FAILURE(Cliquer(hote->BtnRecapListe));
    ASSERT_EQ(VueStatAbsenceRetard(), kVueRecapListe);
    EXPECT_EQ(RecapListeAbsRet.PremierePlace, ConvertirDateEnPlace(VieScolaire.DateDebut));
    EXPECT_EQ(RecapListeAbsRet.DernierePlace, ConvertirDateEnDernierePlace(VieScolaire.DateFin));
    ASSERT_NO_FATAL_FAILURE(ComparerListeALaBaseParcoursRecap(criteres.MinimumParEleveActif ? criteres.MinimumParEleve : 0));
    Image("liste-mois");

    // the criteria are never written
    EXPECT_FALSE(BaseModifiee());
    EXPECT_TRUE(messages.empty()) << messages.front();
}

INSTANTIATE_TEST_SUITE_P(Utilisateurs, RecapitulatifsParcours,
                         ::testing::Values(QuiParcoursRecap::VieScolaire, QuiParcoursRecap::Enseignant, QuiParcoursRecap::Consultation),
                         [](const ::testing::TestParamInfo<QuiParcoursRecap>& i) {
                             switch (i.param) {
                             case QuiParcoursRecap::VieScolaire: return std::string("VieScolaire");
                             case QuiParcoursRecap::Enseignant: return std::string("Enseignant");
                             default: return std::string("Consultation");
                             }
                         });

} // namespace
} // namespace tvl
