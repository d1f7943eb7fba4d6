// The list of the absence mail merge, used as a school-life officer does, with the mouse and the keys:
// ticks clicked into the events' records, the pop-up of the tick titles, the commands on urgent,
// selected and all rows, the settled and template cells, the sort cursors per mode and the selection
// kept through rebuilds. The small base: ANNE (guardians accepting SMS, an internship company) with
// two absences, a lateness and a missed meal; BRUNO (guardians refusing SMS) with an absence and a missed meal; all on
// 7 September 2026 but ANNE's second absence, on the 8th.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "communication/mailmerge/ListePublipostage.h"
#include "communication/mailmerge/RemplissagePublipostage.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/Ecran.h"
#include "platform/windows/CodePages.h"
#include "print/dialogs/ChoixDate.h"
#include "schoollife/followup/EcnListeInfosDiverses.h"
#include "dialogs/EtatVieScolaire.h"
#include "foundation/DateHeure.h"
#include "people/pupils/ExtractionEleves.h"
#include "recordstore/Stockage.h"
#include "tables/EssaiQuinzaine.h"
#include "tables/EssaiTables.h"
#include "tables/NumerosTables.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlEntreprises.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlAbsenceRepas.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSMSType.h"
#include "tables/viescolaire/TvlSuivis.h"

using namespace tvl;

namespace {
namespace listepublipostageessai {

using QZ = essai::Quinzaine;

uint32_t DernierCree(TUniteTable& unite) {
    return StockageNumeroRecordCourant(unite.Table());
}

class ListePublipostage_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        connexion.emplace();
        quinzaine.emplace();
        InitialiserLignesPublipostage();
        CriteresPublipostageEleves = {};
        TriPublipostage = {{{"ColNomPublipostage", "ColNomPublipostage"},
                            {"ColClassePublipostage", "ColDateDebutAbsence"},
                            {"ColDateDebutAbsence", "ColMotifAbsence"}}};
        for (LongSet& s : EvenementsSelectionnes) LongSetVider(s);
        // the base's SMS service on (the guard gives the program's back)
        AdministrationEcrans.ActiviteSMS = [] { return true; };

        const uint32_t avecSMS = Famille(true), sansSMS = Famille(false);
        ASSERT_TRUE(CreerEntreprise("GARAGE DU CENTRE"));
        anne = CreerEleve("MARTIN", "Anne", avecSMS, DernierCree(UniteEntreprises()));
        bruno = CreerEleve("PETIT", "Bruno", sansSMS, 0);
        quinzaine->Cours({});
        absenceAnne = Absence(anne, 7);
        absenceAnne8 = Absence(anne, 8);
        absenceBruno = Absence(bruno, 7);
        ASSERT_TRUE(RetardCreer(anne, QZ::Place(7, 3), 0, 0, "", 5));
        retardAnne = DernierCree(UniteRetards());
        ASSERT_TRUE(CreerAbsenceRepas(anne, 1, QZ::Jour(7)));
        repasAnne = DernierCree(UniteAbsencesRepas());
        ASSERT_TRUE(CreerAbsenceRepas(bruno, 1, QZ::Jour(7)));
        repasBruno = DernierCree(UniteAbsencesRepas());

        InitialiserFiltresVieScolaire(VieScolaire);
        for (CriteresCourrier* c : {&VieScolaire.CriteresAbsences, &VieScolaire.CriteresRetards}) {
            c->DateDebut = QZ::Jour(1);
            c->DateFin = QZ::Jour(30);
        }
        DateDuJourPublipostage = QZ::Jour(7);
        ReinitialiserCriteresPublipostage(CriteresPublipostageEleves);
        ModePublipostage = 1;
        GenresPublipostage = 7;
        AppelDepuisPublipostage = true;
    }
    void TearDown() override {
        hote.reset();
        FinaliserLignesPublipostage();
        for (LongSet& s : EvenementsSelectionnes) LongSetVider(s);
        quinzaine.reset();
        connexion.reset();
        essai::RendreBase();
    }

    static uint32_t Famille(bool sms) {
        Responsables r{};
        UniteResponsables().InitialiserEnregistrement(&r);
        r.R[0].Nom.Affecter(sms ? "MARTIN" : "PETIT");
        r.R[0].TelPortable.Affecter("0601020304");
        r.R[0].AutorisationSMS = sms ? 1 : 0;
        r.R[1].Nom.Affecter(sms ? "MARTIN" : "PETIT");
        EXPECT_TRUE(CreerResponsables(r));
        return DernierCree(UniteResponsables());
    }
    static uint32_t CreerEleve(const char* nom, const char* prenom, uint32_t responsables, uint32_t entreprise) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Prenom.Affecter(prenom);
        e.DateNaissance = EncoderDate(2012, 3, 14);
        e.Responsables = responsables;
        e.Entreprise = entreprise;
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return DernierCree(UniteEleves());
    }
    static uint32_t Absence(uint32_t eleve, int jour) {
        EXPECT_TRUE(AbsenceCreer(eleve, 0, QZ::Place(jour, 0), QZ::Place(jour, 1), 0));
        return DernierCree(UniteAbsences());
    }

    void Connecter(essai::CompteEssai compte) { ASSERT_TRUE(connexion->Connecter(compte)); }

    // The list shown in a host as its screen will dock it, in the current mode.
    TListePublipostage* Ouvrir() {
        if (!hote) {
            hote = std::make_unique<QWidget>();
            hote->resize(1100, 360);
            liste = new TListePublipostage(hote.get());
            liste->SetBounds(0, 0, 1100, 360);
            hote->show();
        }
        liste->DeclarerColonnesPublipostage();
        liste->Reconstruire();
        liste->PanelListesPostResize(1100);
        QApplication::processEvents();
        return liste;
    }
    // The grid row (title rows first) of the event's row.
    static int RangeeDe(uint8_t genre, uint32_t evenement) {
        for (uint32_t p = 1; PublipostageAllerALaLigne(p); ++p)
            if (LignePublipostageCourante().Genre == genre && LignePublipostageCourante().Evenement == evenement) return int(p) + 1;
        return -1;
    }
    TLignePublipostage Ligne(uint8_t genre, uint32_t evenement) const {
        const int r = RangeeDe(genre, evenement);
        EXPECT_GT(r, 0);
        PublipostageAllerALaLigne(uint32_t(r - 1));
        return LignePublipostageCourante();
    }
    QPoint Centre(const std::string& colonne, int rangee) const {
        TVyxSortedStringList* L = liste->ListePublipostage;
        const int n = L->LireNumeroColonne(colonne);
        EXPECT_GE(n, 0) << colonne;
        vcl::TRect r;
        L->RectangleCellule(L->LirePositionAfficheeColonne(n) - 1, rangee, r);
        return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    void Cliquer(const std::string& colonne, int rangee, Qt::KeyboardModifiers m = {}) {
        QTest::mouseClick(liste->ListePublipostage->Liste->Client(), Qt::LeftButton, m, Centre(colonne, rangee));
        QApplication::processEvents();
    }
    void DoubleCliquer(const std::string& colonne, int rangee) {
        QWidget* w = liste->ListePublipostage->Liste->Client();
        const QPoint p = Centre(colonne, rangee);
        QTest::mouseDClick(w, Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }
    static bool Selection(uint8_t genre, uint32_t n) {
        if (genre == kGenrePublipostageAbsence) return LireEnregistrement<tvl::Absence>(n)->Selection != 0;
        if (genre == kGenrePublipostageRetard) return LireEnregistrement<Retard>(n)->Selection != 0;
        return LireEnregistrement<AbsenceRepas>(n)->Selection != 0;
    }
    static bool SelectionSMS(uint8_t genre, uint32_t n) {
        if (genre == kGenrePublipostageAbsence) return LireEnregistrement<tvl::Absence>(n)->SelectionSMS != 0;
        if (genre == kGenrePublipostageRetard) return LireEnregistrement<Retard>(n)->SelectionSMS != 0;
        return LireEnregistrement<AbsenceRepas>(n)->SelectionSMS != 0;
    }
    static QMenu* MenuOuvert() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) return m;
        return nullptr;
    }

    essai::DroitsDuProgramme droits;
    std::optional<essai::ConnexionEssai> connexion;
    essai::GardeCrochet<AdministrationPourEcrans> ecrans_{AdministrationEcrans};
    essai::GardeCrochet<EtatVieScolaire> vieScolaire_{VieScolaire};
    std::optional<QZ> quinzaine;
    std::unique_ptr<QWidget> hote;
    TListePublipostage* liste = nullptr;
    uint32_t anne = 0, bruno = 0, absenceAnne = 0, absenceAnne8 = 0, absenceBruno = 0, retardAnne = 0, repasAnne = 0,
             repasBruno = 0;
};

// The day's rows as the secretary sees them: a click on a letter tick writes the event's letter flag
// and mirrors it in the row, a second click takes it back; an SMS tick of a pupil whose guardians
// refuse SMS does nothing; the counts told to the screen follow.
TEST_F(ListePublipostage_, CochesALaSouris) {
    Connecter(essai::kSecretaire);
    Ouvrir();
    uint32_t courriers = 99, sms = 99;
    liste->SurCompteurs = [&](uint32_t c, uint32_t s) { courriers = c, sms = s; };
    ASSERT_EQ(PublipostageNombreLignes(), 5u) << "the day's two absences, one lateness, two meals";
    ASSERT_GE(liste->ListePublipostage->LireNumeroColonne("ColSelectionneSMS"), 0) << "mode 1 with the SMS right";

    const int r = RangeeDe(kGenrePublipostageAbsence, absenceAnne);
    ASSERT_FALSE(Selection(kGenrePublipostageAbsence, absenceAnne));
    Cliquer("ColSelectionne", r);
    EXPECT_TRUE(Selection(kGenrePublipostageAbsence, absenceAnne)) << "the record written at once";
    EXPECT_EQ(Ligne(kGenrePublipostageAbsence, absenceAnne).CourrierAEnvoyer, 1) << "and mirrored in the row";
    EXPECT_EQ(courriers, 1u);
    test::SauverImage(hote.get(), "liste-publipostage-mode1-coche-SEC");
    Cliquer("ColSelectionne", r);
    EXPECT_FALSE(Selection(kGenrePublipostageAbsence, absenceAnne));
    EXPECT_EQ(Ligne(kGenrePublipostageAbsence, absenceAnne).CourrierAEnvoyer, 0);
    EXPECT_EQ(courriers, 0u);

    // the SMS ticks: ANNE's lateness can be ticked, BRUNO's absence never
    Cliquer("ColSelectionneSMS", RangeeDe(kGenrePublipostageRetard, retardAnne));
    EXPECT_TRUE(SelectionSMS(kGenrePublipostageRetard, retardAnne));
    EXPECT_EQ(sms, 1u);
    Cliquer("ColSelectionneSMS", RangeeDe(kGenrePublipostageAbsence, absenceBruno));
    EXPECT_FALSE(SelectionSMS(kGenrePublipostageAbsence, absenceBruno)) << "guardians refusing SMS";
    EXPECT_EQ(Ligne(kGenrePublipostageAbsence, absenceBruno).SMSAEnvoyer, 0);
}

// The tick title's pop-up, opened by a click on the second title row and answered with the keys:
// "tick every displayed row" ticks the five events, "untick the selected rows" only the selected one.
TEST_F(ListePublipostage_, PopUpDesCoches) {
    Connecter(essai::kSecretaire);
    Ouvrir();
    Cliquer("ColSelectionne", 1);
    QMenu* m = MenuOuvert();
    ASSERT_NE(m, nullptr) << "the letters' pop-up";
    ASSERT_EQ(m->actions().size(), 5);
    EXPECT_EQ(m->actions()[2]->text(), QString::fromUtf8("Cocher toutes les lignes affichées"));
    for (int i = 0; i < 3; ++i) QTest::keyClick(m, Qt::Key_Down);
    QTest::keyClick(m, Qt::Key_Return);
    QApplication::processEvents();
    for (auto [g, n] : {std::pair{kGenrePublipostageAbsence, absenceAnne}, {kGenrePublipostageAbsence, absenceBruno},
                        {kGenrePublipostageRetard, retardAnne}, {kGenrePublipostageRepas, repasAnne},
                        {kGenrePublipostageRepas, repasBruno}})
        EXPECT_TRUE(Selection(g, n)) << int(g) << " " << n;
    EXPECT_FALSE(Selection(kGenrePublipostageAbsence, absenceAnne8)) << "not displayed: another day";
    EXPECT_EQ(PublipostageCompterCourriers(), 5u) << "the rows rebuilt with the new flags";

    Cliquer("ColNomPublipostage", RangeeDe(kGenrePublipostageRetard, retardAnne));
    Cliquer("ColSelectionne", 1);
    m = MenuOuvert();
    ASSERT_NE(m, nullptr);
    for (int i = 0; i < 4; ++i) QTest::keyClick(m, Qt::Key_Down);
    QTest::keyClick(m, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(Selection(kGenrePublipostageRetard, retardAnne));
    EXPECT_TRUE(Selection(kGenrePublipostageAbsence, absenceAnne));
    EXPECT_EQ(PublipostageCompterCourriers(), 4u);
    test::SauverImage(hote.get(), "liste-publipostage-mode1-popup-SEC");
}

// Urgent rows: a due date set and not after today; "at once" (1) counts, none (0) does not, a date
// after today does not. With the SMS flag, rows whose guardians refuse SMS are never ticked.
TEST_F(ListePublipostage_, LignesUrgentes) {
    Connecter(essai::kSecretaire);
    ModePublipostage = 2;
    GenresPublipostage = 7;
    const double aujourdhui = std::trunc(Maintenant());
    struct Cas {
        uint8_t genre;
        uint32_t evenement;
        double echeance;
        bool urgente;
    };
    const Cas cas[] = {
        {kGenrePublipostageAbsence, absenceAnne, 1, true},
        {kGenrePublipostageAbsence, absenceAnne8, aujourdhui, true},
        {kGenrePublipostageAbsence, absenceBruno, aujourdhui + 1, false},
        {kGenrePublipostageRetard, retardAnne, 0, false},
        {kGenrePublipostageRepas, repasBruno, aujourdhui - 3, true},
    };
    for (const Cas& c : cas) {
        LongSet s;
        LongSetInitialiser(s);
        LongSetAjouter(c.evenement, s);
        if (c.genre == kGenrePublipostageAbsence) AbsencesModifierDateEcheanceDuTableau(s, c.echeance);
        else if (c.genre == kGenrePublipostageRetard) RetardsModifierDateEcheanceDuTableau(s, c.echeance);
        else ModifierDateEcheanceAbsencesRepasDuTableau(s, c.echeance);
        LongSetLiberer(s);
    }
    Ouvrir();
    liste->CocherLignesUrgentes(true, false);
    for (const Cas& c : cas) EXPECT_EQ(Selection(c.genre, c.evenement), c.urgente) << "due " << c.echeance;
    test::SauverImage(hote.get(), "liste-publipostage-mode2-urgentes-SEC");

    liste->CocherLignesUrgentes(true, true);
    EXPECT_TRUE(SelectionSMS(kGenrePublipostageAbsence, absenceAnne));
    EXPECT_FALSE(SelectionSMS(kGenrePublipostageRepas, repasBruno)) << "BRUNO's guardians refuse SMS";
}

// Unticking every displayed row when none is ticked still finds rows to change; with no row at all
// the command finds none (the screen then shows its message) and changes nothing.
TEST_F(ListePublipostage_, AucuneLigneACocher) {
    ModePublipostage = 2;
    PublipostageDefinirTable();
    PublipostageRemplir();
    ASSERT_GT(PublipostageNombreLignes(), 0u);
    EXPECT_TRUE(CocherToutesLesLignesPublipostage(false, false));
    GenresPublipostage = 0;
    PublipostageRemplir();
    ASSERT_EQ(PublipostageNombreLignes(), 0u);
    EXPECT_FALSE(CocherToutesLesLignesPublipostage(true, false));
    EXPECT_FALSE(CocherLignesUrgentesPublipostage(true, false));
}

// The SMS template of selected rows that include missed meals: each meal gets it through the meals'
// table, ANNE's lateness not selected keeps its own, and BRUNO's rows (no SMS) are skipped.
TEST_F(ListePublipostage_, ModeleSMSDeLaSelection) {
    ASSERT_TRUE(CreerSMSType("Absence du jour", 1, 0, "Votre enfant est absent."));
    const uint32_t modele = DernierCree(UniteSMSTypes());
    ModePublipostage = 1;
    PublipostageDefinirTable();
    PublipostageRemplir();
    std::vector<uint32_t> choisies;
    for (auto [g, n] : {std::pair{kGenrePublipostageRepas, repasAnne}, {kGenrePublipostageAbsence, absenceAnne},
                        {kGenrePublipostageRepas, repasBruno}})
        choisies.push_back(uint32_t(RangeeDe(g, n) - 1));
    ModifierSMSTypeLignesPublipostage(choisies, modele);
    EXPECT_EQ(LireEnregistrement<AbsenceRepas>(repasAnne)->SMSType, modele);
    EXPECT_EQ(LireEnregistrement<tvl::Absence>(absenceAnne)->SMSType, modele);
    EXPECT_EQ(LireEnregistrement<AbsenceRepas>(repasBruno)->SMSType, 0u) << "no SMS for BRUNO";
    EXPECT_EQ(LireEnregistrement<Retard>(retardAnne)->SMSType, 0u);
    EXPECT_EQ(Ligne(kGenrePublipostageRepas, repasAnne).SMSType, modele) << "mirrored in the row";
}

// The letter template and due date of selected rows: in mode 3 the internship template of the
// absences and lateness (meals are not listed there); in the other modes the ordinary template of
// every kind, the due date the same way; the rows mirror both.
TEST_F(ListePublipostage_, ModeleEtEcheanceDeLaSelection) {
    ASSERT_TRUE(CreerLettreType("Convocation", 1, 0, 0, "CONVOC.COU", QZ::Jour(1), true, false));
    const uint32_t lettre = DernierCree(UniteLettresTypes());
    PublipostageDefinirTable();
    struct Cas {
        uint8_t mode;
        bool stage;
    };
    for (const Cas c : {Cas{3, true}, Cas{1, false}}) {
        ModePublipostage = c.mode;
        GenresPublipostage = 7;
        PublipostageRemplir();
        std::vector<uint32_t> toutes;
        for (uint32_t p = 1; p <= PublipostageNombreLignes(); ++p) toutes.push_back(p);
        ASSERT_FALSE(toutes.empty());
        ModifierLettreTypeLignesPublipostage(toutes, lettre);
        const auto a = LireEnregistrement<tvl::Absence>(absenceAnne);
        const auto r = LireEnregistrement<Retard>(retardAnne);
        EXPECT_EQ(c.stage ? a->LettreTypeEntreprise : a->LettreType, lettre) << int(c.mode);
        EXPECT_EQ(c.stage ? r->LettreTypeEntreprise : r->LettreType, lettre) << int(c.mode);
        EXPECT_EQ(LireEnregistrement<AbsenceRepas>(repasAnne)->LettreType, c.stage ? 0u : lettre) << int(c.mode);
        EXPECT_EQ(Ligne(kGenrePublipostageAbsence, absenceAnne).LettreType, lettre);
    }
    EXPECT_EQ(LireEnregistrement<tvl::Absence>(absenceAnne8)->LettreType, 0u) << "another day, not listed in mode 1";

    const double echeance = QZ::Jour(20);
    std::vector<uint32_t> deux = {uint32_t(RangeeDe(kGenrePublipostageRepas, repasBruno) - 1),
                                  uint32_t(RangeeDe(kGenrePublipostageRetard, retardAnne) - 1)};
    ModifierEcheanceLignesPublipostage(deux, echeance);
    EXPECT_EQ(LireEnregistrement<AbsenceRepas>(repasBruno)->DateEcheance, echeance);
    EXPECT_EQ(LireEnregistrement<Retard>(retardAnne)->DateEcheance, echeance);
    EXPECT_EQ(LireEnregistrement<tvl::Absence>(absenceAnne)->DateEcheance, 0.0);
    EXPECT_EQ(Ligne(kGenrePublipostageRetard, retardAnne).Echeance, echeance);
}

// The settled cell, double-clicked: the event's settled mark and the row's turn, and back.
TEST_F(ListePublipostage_, CelluleReglee) {
    Connecter(essai::kSecretaire);
    Ouvrir();
    const int r = RangeeDe(kGenrePublipostageRetard, retardAnne);
    ASSERT_EQ(LireEnregistrement<Retard>(retardAnne)->Regle, 0);
    DoubleCliquer("ColReglee", r);
    EXPECT_EQ(LireEnregistrement<Retard>(retardAnne)->Regle, 1);
    EXPECT_EQ(Ligne(kGenrePublipostageRetard, retardAnne).Reglee, 1);
    test::SauverImage(hote.get(), "liste-publipostage-mode1-reglee-SEC");
    DoubleCliquer("ColReglee", RangeeDe(kGenrePublipostageRetard, retardAnne));
    EXPECT_EQ(LireEnregistrement<Retard>(retardAnne)->Regle, 0);
}

// The due-date cell, double-clicked: the calendar opens on today, three days on with the arrow keys
// and OK give the lateness its due date, written into the record and mirrored in the row; Cancel
// changes nothing.
TEST_F(ListePublipostage_, CelluleEcheanceAuCalendrier) {
    Connecter(essai::kSecretaire);
    Ouvrir();
    const double aujourdhui = std::trunc(Maintenant());
    int reponses = 0;
    bool annuler = false;
    QDate ouverte;
    test::Repondeur<TFicheChoixDate> r([&](TFicheChoixDate* f) {
        ++reponses;
        QAbstractItemView* vue = f->Calendrier->findChild<QAbstractItemView*>();
        ASSERT_NE(vue, nullptr);
        vue->setFocus();
        ouverte = f->Calendrier->selectedDate();
        if (annuler) return QTest::mouseClick(f->BtnCancel, Qt::LeftButton);
        for (int i = 0; i < 3; ++i) QTest::keyClick(vue, Qt::Key_Right);
        QTest::mouseClick(f->BtnOk, Qt::LeftButton);
    });
    DoubleCliquer("ColEcheance", RangeeDe(kGenrePublipostageRetard, retardAnne));
    ASSERT_EQ(reponses, 1);
    EXPECT_EQ(ouverte, QDate(1899, 12, 30).addDays(qint64(aujourdhui))) << "opened on today";
    EXPECT_EQ(LireEnregistrement<Retard>(retardAnne)->DateEcheance, aujourdhui + 3);
    EXPECT_EQ(Ligne(kGenrePublipostageRetard, retardAnne).Echeance, aujourdhui + 3);
    test::SauverImage(hote.get(), "liste-publipostage-mode1-echeance-SEC");

    annuler = true;
    DoubleCliquer("ColEcheance", RangeeDe(kGenrePublipostageRetard, retardAnne));
    ASSERT_EQ(reponses, 2);
    EXPECT_EQ(ouverte, QDate(1899, 12, 30).addDays(qint64(aujourdhui + 3))) << "opened on the due date, later than today";
    EXPECT_EQ(LireEnregistrement<Retard>(retardAnne)->DateEcheance, aujourdhui + 3);
}

// The sort cursor dragged in mode 2 onto the reason column: mode 2's pair changes, mode 4's stays;
// the selected event is still selected at its new place.
TEST_F(ListePublipostage_, TriParCurseurEtSelectionGardee) {
    Connecter(essai::kSecretaire);
    ModePublipostage = 2;
    GenresPublipostage = 1;
    Ouvrir();
    ASSERT_EQ(PublipostageNombreLignes(), 3u);
    Cliquer("ColNomPublipostage", RangeeDe(kGenrePublipostageAbsence, absenceBruno));
    ASSERT_EQ(EvenementsSelectionnes[kGenrePublipostageAbsence].Nombre, 1u);

    TVyxSortedStringList* L = liste->ListePublipostage;
    TCurseurTri* c = L->Curseur(1);
    const int x = L->Liste->LireAbscisseColonneNommee("ColDateDebutAbsence") + 10;
    QTest::mousePress(c, Qt::LeftButton, {}, QPoint(2, 5));
    QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(x - c->Left(), 5));
    QApplication::processEvents();
    EXPECT_EQ(L->LireColonneTri(1), "ColDateDebutAbsence");
    EXPECT_EQ(TriDuModePublipostage(2).Primaire, "ColDateDebutAbsence");
    EXPECT_EQ(TriDuModePublipostage(4).Primaire, "ColDateDebutAbsence") << "mode 4's own, untouched";
    EXPECT_EQ(TriDuModePublipostage(4).Secondaire, "ColMotifAbsence");
    EXPECT_EQ(TriDuModePublipostage(1).Primaire, "ColClassePublipostage");
    // by date: ANNE's 7th and BRUNO's 7th, then ANNE's 8th
    EXPECT_EQ(Ligne(kGenrePublipostageAbsence, absenceAnne8).Evenement, absenceAnne8);
    EXPECT_EQ(RangeeDe(kGenrePublipostageAbsence, absenceAnne8), 4);
    ASSERT_EQ(L->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(L->LigneSelectionnee(1), RangeeDe(kGenrePublipostageAbsence, absenceBruno) - 1);

    // a rebuild keeps the selection on the same event
    liste->Reconstruire();
    ASSERT_EQ(L->NombreLignesSelectionnees(), 1);
    EXPECT_EQ(L->LigneSelectionnee(1), RangeeDe(kGenrePublipostageAbsence, absenceBruno) - 1);
    test::SauverImage(hote.get(), "liste-publipostage-mode2-tri-date-SEC");
}

// The base's SMS service off: mode 1 declares no SMS column, the right to send SMS notwithstanding.
TEST_F(ListePublipostage_, SansServiceSMSPasDeColonneSMS) {
    Connecter(essai::kSecretaire);
    AdministrationEcrans.ActiviteSMS = [] { return false; };
    ModePublipostage = 1;
    Ouvrir();
    ASSERT_TRUE(AdministrationEcrans.AutoriseEnvoiSMSAbsences());
    for (const char* n : {"ColSelectionneSMS", "ColSMSType"}) EXPECT_LT(liste->ListePublipostage->LireNumeroColonne(n), 0) << n;
    EXPECT_GE(liste->ListePublipostage->LireNumeroColonne("ColSelectionne"), 0);
}

// The four modes' columns: mode 4 has no name or class and opens sorted by date then reason with
// one header row per pupil, whose tick does nothing; mode 3 has the internship columns.
TEST_F(ListePublipostage_, QuatreModes) {
    Connecter(essai::kSecretaire);
    struct Cas {
        uint8_t mode;
        std::vector<std::string> presentes, absentes;
    };
    const Cas cas[] = {
        {1, {"ColNomPublipostage", "ColSelectionneSMS", "ColSMSType", "ColEcheance", "ColReglee"}, {"ColDemiJBulletin", "ColEntreprise"}},
        {2, {"ColNomPublipostage", "ColDemiJBulletin", "ColEnvoye", "ColLettreType"}, {"ColSelectionneSMS", "ColEntreprise"}},
        {3, {"ColLettreType1", "ColEntreprise", "ColMaitreDeStage", "ColEnvoyeLe"}, {"ColEcheance", "ColReglee", "ColEnvoye"}},
        {4, {"ColDateDebutAbsence", "ColEnvoye", "ColReglee"}, {"ColNomPublipostage", "ColClassePublipostage"}},
    };
    for (const Cas& c : cas) {
        ModePublipostage = c.mode;
        GenresPublipostage = 7;
        ElevesPublipostage = {anne, bruno};
        Ouvrir();
        for (const std::string& n : c.presentes) EXPECT_GE(liste->ListePublipostage->LireNumeroColonne(n), 0) << int(c.mode) << " " << n;
        for (const std::string& n : c.absentes) EXPECT_LT(liste->ListePublipostage->LireNumeroColonne(n), 0) << int(c.mode) << " " << n;
        test::SauverImage(hote.get(), "liste-publipostage-mode" + std::to_string(c.mode) + "-SEC");
    }
    ASSERT_EQ(ModePublipostage, 4);
    EXPECT_EQ(liste->ListePublipostage->LireColonneTri(1), "ColDateDebutAbsence");
    EXPECT_EQ(liste->ListePublipostage->LireColonneTri(2), "ColMotifAbsence");
    ASSERT_TRUE(PublipostageAllerALaLigne(1));
    ASSERT_EQ(LignePublipostageCourante().Evenement, 0u) << "the first pupil's header";
    const uint32_t avant = PublipostageCompterCourriers();
    Cliquer("ColSelectionne", 2);
    EXPECT_EQ(PublipostageCompterCourriers(), avant) << "a header row's tick does nothing";
}

// In consultation the ticks are drawn but a click changes nothing, and no cell action is declared.
TEST_F(ListePublipostage_, ConsultationNeChangeRien) {
    Connecter(essai::kConsultation);
    ASSERT_TRUE(AdministrationEcrans.AccesConsultation());
    Ouvrir();
    TVyxSortedStringList* L = liste->ListePublipostage;
    if (L->LireNumeroColonne("ColSelectionne") >= 0) {
        Cliquer("ColSelectionne", RangeeDe(kGenrePublipostageAbsence, absenceAnne));
        EXPECT_FALSE(Selection(kGenrePublipostageAbsence, absenceAnne));
    }
    if (L->LireNumeroColonne("ColReglee") >= 0) {
        DoubleCliquer("ColReglee", RangeeDe(kGenrePublipostageAbsence, absenceAnne));
        EXPECT_EQ(LireEnregistrement<tvl::Absence>(absenceAnne)->Regle, 0);
    }
    test::SauverImage(hote.get(), "liste-publipostage-mode1-consultation-LEC");
}

// The follow-ups and reason cells open the information window beside them: a double click on the
// follow-ups of ANNE's absence (a letter, answered: the letter's icon, the reply's, the template's
// label) lists its letters, one on the absence's reason lists its details, one on the lateness's
// reason opens nothing; so does a row without follow-up. The consultation user may look too.
TEST_F(ListePublipostage_, SuivisEtDetailDansLaFenetreInfos) {
    ActionsDeSuiviCreerParDefaut();
    const uint32_t courrier = ActionDeSuiviCourrier(), mail = ActionDeSuiviMail();
    ASSERT_NE(courrier, 0u);
    ASSERT_TRUE(CreerLettreType("CONVOCATION", 0, 0, 0, "CONV.COU", 0, true, false));
    Suivi s;
    SuiviVider(s);
    s.Genre = kSuiviAbsence;
    s.Reference = absenceAnne;
    s.LettreType = DernierCree(UniteLettresTypes());
    s.ActionEnvoi = courrier;
    s.DateEnvoi = QZ::Jour(7);
    s.ActionReception = mail;
    s.DateReception = QZ::Jour(8);
    ASSERT_TRUE(CreerSuivi(s));

    Connecter(essai::kConsultation);
    Ouvrir();
    const TLignePublipostage l = Ligne(kGenrePublipostageAbsence, absenceAnne);
    ASSERT_EQ(l.NombreSuivis, 1u);
    EXPECT_EQ(l.Reponse, 1);
    std::vector<int> genres;
    test::Repondeur<TFicheListeInfoDiverses> r([&](TFicheListeInfoDiverses* f) {
        genres.push_back(f->Genre);
        QTest::mouseClick(f->BtnFermer, Qt::LeftButton, {}, f->BtnFermer->rect().center());
    });
    DoubleCliquer("ColEnvoye", RangeeDe(kGenrePublipostageAbsence, absenceAnne));
    DoubleCliquer("ColMotifAbsence", RangeeDe(kGenrePublipostageAbsence, absenceAnne));
    DoubleCliquer("ColMotifAbsence", RangeeDe(kGenrePublipostageRetard, retardAnne));
    DoubleCliquer("ColEnvoye", RangeeDe(kGenrePublipostageAbsence, absenceBruno));
    QApplication::processEvents();
    EXPECT_EQ(genres, (std::vector<int>{kInfosCourriersEnvoyes, kInfosDetailAbsence}));
    test::SauverImage(hote.get(), "liste-publipostage-mode1-suivis-LEC");
}

} // namespace listepublipostageessai
} // namespace
