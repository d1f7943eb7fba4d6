// The pupil absence grid in the real program on the demonstration base, the administrator logged in:
// reached by the attendance tab, its title for no pupil and for a pupil of a class or of a group,
// the first of several weeks kept, a holiday's column without timetable, full screen left by Escape
// and never closed, what the cells show of the records (reasons, mixed reasons, lateness, a closed
// half-day, the midday line, roll calls), and the hour-grid settings redrawing an open grid.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QTest>
#include <set>
#include <string>
#include <vector>

#include "Boucle.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "GardeModesPages.h"
#include "controls/EtatFenetre.h"
#include "lessons/JourneeCours.h"
#include "lessons/TvlGrille.h"
#include "controls/VieScolairePourEcrans.h"
#include "dialogs/PanelEleves.h"
#include "objectdb/Traduction.h"
#include "recordstore/Stockage.h"
#include "schoollife/absence/EcnAffGrilleAbsRetEleve.h"
#include "schoollife/absence/GrilleAbsencesEcran.h"
#include "schoollife/absence/OngletAbsences.h"
#include "schoollife/absence/PagesAbsence.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/personnes/TvlEleves.h"
#include "foundation/Couleurs.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/temps/TvlJoursFeries.h"
#include "dialogs/EtatVieScolaire.h"
#include "tables/viescolaire/GrilleAbsences.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/ExclusionsCours.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"

namespace tvl {
namespace {

// A school week of the demonstration year without holiday.
constexpr int32_t kSemaineGrilleAbsRet = 3;

QColor EnQColor(uint32_t c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

class GrilleAbsRetDemo : public essai_demo::FenetreSurDemo {
public:
    ::essai::GardeEtatGrilleAbsences etatGrille_;

    void TearDown() override {
        MasquerGrilleAbsRet();
        essai_demo::FenetreSurDemo::TearDown();
        // the pupils an earlier test chose would be shown by the next one
        SelectionRessources.Reinitialiser();
        ElevesCourants().clear();
    }

    TFicheGrilleAbsRet* Fiche() { return FicheGrilleAbsRet(); }
    TGrilleZoom& Grille() { return *Fiche()->GrilleAbsRet; }

    // The attendance tab clicked; its absence page opens on the pupil grid.
    void OuvrirGrille(std::initializer_list<int32_t> semaines = {kSemaineGrilleAbsRet}) {
        SelectionRessources[kVueRessourceEleves].Vider();
        ElevesCourants().clear();
        VieScolaire.Semaines.Vider();
        for (int32_t s : semaines) VieScolaire.Semaines.Ajouter(s);
        ASSERT_TRUE(CliquerOnglet(kOngletVieScolaire));
        if (ModeCourantAbsences() != kModeGrilleAbsences) SelectionnerModeAbsences(kModeGrilleAbsences);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_TRUE(GrilleAbsRetAffichee());
        ASSERT_NE(Fiche(), nullptr);
        ASSERT_TRUE(Fiche()->GrilleAbsRet);
        // the attendance page gives its content panel the tab's room
        ASSERT_GE(Fiche()->PanelFond->parentWidget()->width(), 1000);
        ASSERT_GT(Grille().ColWidth(), 20);
    }
    // An item of a combo chosen with the keyboard.
    static void Choisir(QComboBox* combo, const std::string& texte) {
        const int cible = combo->findText(vcl::AnsiToQString(texte));
        std::string items;
        for (int i = 0; i < combo->count(); ++i) items += vcl::QStringToAnsi(combo->itemText(i)) + "|";
        ASSERT_GE(cible, 0) << texte << " among " << items;
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        if (cible == 0 && combo->currentIndex() == 0) QTest::keyClick(combo, Qt::Key_Down), QTest::keyClick(combo, Qt::Key_Up);
        for (int i = 0; i < cible; ++i) QTest::keyClick(combo, Qt::Key_Down);
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(combo->currentIndex(), cible);
    }
    // A row of the docked pupil list clicked (Ctrl adds it); the pupils shown then.
    std::vector<uint32_t> CliquerEleve(int rang, Qt::KeyboardModifiers touches = {}) {
        EXPECT_NE(FicheListeElevesSelection, nullptr);
        if (!FicheListeElevesSelection) return {};
        TVyxSortedStringList* l = FicheListeElevesSelection->ListeElevesSelection;
        vcl::TRect r;
        l->RectangleCellule(0, l->Liste->FixedRows() + rang, r);
        QTest::mouseClick(l->Liste->Client(), Qt::LeftButton, touches, QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
        return ElevesGrilleAbsence();
    }
    std::string Titre() { return Fiche()->PanelTitre->Caption(); }
    std::string NomEleve(uint32_t eleve) {
        std::string nom;
        TPositionSauvee garde(UniteEleves().Table());
        if (StockageAllerAuRecord(UniteEleves().Table(), eleve)) FormaterNomEleveCourant(3, nom);
        return nom;
    }

    // The grid drawn now, and the colours found inside a cell (its border left out).
    QImage Image() {
        Grille().PanelCellules()->repaint();
        return Grille().PanelCellules()->grab().toImage();
    }
    std::set<QRgb> Couleurs(const QImage& img, int32_t colonne, int32_t ligne) {
        const vcl::TRect r = Grille().RectangleCellule({colonne, ligne});
        std::set<QRgb> s;
        for (int y = r.Top + 3; y < r.Bottom - 3; ++y)
            for (int x = r.Left + 3; x < r.Right - 3; ++x) s.insert(img.pixel(x, y) & 0xFFFFFF);
        return s;
    }
    static bool Contient(const std::set<QRgb>& s, uint32_t couleur) { return s.count(EnQColor(couleur).rgb() & 0xFFFFFF) != 0; }
    static int32_t Midi() { return PremierePlaceApresMidiGrille(); }
    // The absolute place of the day's slot in the shown week.
    static uint32_t Place(int32_t jour, int32_t ligne) {
        return ConvertirPlaceSemaineEnPlace(jour * PlacesParJourGrille() + ligne, kSemaineGrilleAbsRet);
    }
    void Rafraichir() {
        ActualiserGrilleAbsRet(true);
        essai_coquille::TournerJusquAOisivete();
    }
};

// The reasons' box that enters absences on the grid, for an office user whose group holds the
// grid's rights: shown with the entry right in modification; hidden without it, and hidden when the
// program was started in consultation, the right held all the same.
struct CasSaisieGrilleAbsRet {
    const char* Nom;
    bool DroitSaisie;
    bool Consultation;
    bool Saisie;
};
class SaisieGrilleAbsRetDemo : public GrilleAbsRetDemo, public ::testing::WithParamInterface<CasSaisieGrilleAbsRet> {};

TEST_P(SaisieGrilleAbsRetDemo, BoiteDeSaisieSelonLeDroitEtLeModeDAcces) {
    const CasSaisieGrilleAbsRet& c = GetParam();
    std::vector<Droit> droits{Droit::SBAccesAbsences};
    if (c.DroitSaisie) droits.push_back(Droit::SBSaisieAbsence);
    ASSERT_NO_FATAL_FAILURE(OuvrirAvecDroits(droits, 1280, 800, c.Consultation ? std::vector<std::string>{"/consultation"}
                                                                                 : std::vector<std::string>{}));
    ASSERT_EQ(AccesEnModification(), !c.Consultation);
    ASSERT_EQ(AdministrationEcrans.AutoriseSaisieAbsences(), c.DroitSaisie);
    ASSERT_NO_FATAL_FAILURE(OuvrirGrille());
    EXPECT_EQ(Fiche()->BoxSaisieMotifs->isVisible(), c.Saisie);
}

INSTANTIATE_TEST_SUITE_P(Utilisateurs, SaisieGrilleAbsRetDemo,
                         ::testing::Values(CasSaisieGrilleAbsRet{"modification", true, false, true},
                                           CasSaisieGrilleAbsRet{"sans_droit", false, false, false},
                                           CasSaisieGrilleAbsRet{"consultation", true, true, false}),
                         [](const ::testing::TestParamInfo<CasSaisieGrilleAbsRet>& i) { return std::string(i.param.Nom); });

TEST_F(GrilleAbsRetDemo, TitresSemainesEtPleinEcran) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    // weeks 3 to 5 chosen elsewhere: the grid keeps the first
    ASSERT_NO_FATAL_FAILURE(OuvrirGrille({kSemaineGrilleAbsRet, kSemaineGrilleAbsRet + 1, kSemaineGrilleAbsRet + 2}));
    EXPECT_EQ(TMethodesDomaine::NombreSemaines(VieScolaire.Semaines), 1);
    EXPECT_EQ(TMethodesDomaine::PremiereSemaine(VieScolaire.Semaines), kSemaineGrilleAbsRet);
    EXPECT_EQ(EtatAbsRet().SemaineCourante, kSemaineGrilleAbsRet);
    EXPECT_EQ(EtatGrilles().Semaine, kSemaineGrilleAbsRet);
    ASSERT_NE(Fiche()->ObjetDomaineAbsRet->LireDomaine(1), nullptr);
    EXPECT_EQ(Fiche()->ObjetDomaineAbsRet->LireDomaine(1)->Domaine, VieScolaire.Semaines);

    // no pupil: the title asks for one, no timetable
    EXPECT_EQ(Titre(), "  " + TraduireCle("EcnAffGrilleAbsRetEleveSelectionnerEleve"));
    EXPECT_EQ(Grille().Eleve(), 0u);
    test::SauverImage(f, "grille-absences-administrateur-sans-eleve");

    // a pupil of 6A
    ASSERT_NO_FATAL_FAILURE(Choisir(Fiche()->CBChoixGroupeClasse, TraduireCle("EcnAffGrilleAbsRetEleveClasses")));
    ASSERT_NO_FATAL_FAILURE(Choisir(Fiche()->ComboClasses, "6A"));
    const std::vector<uint32_t> un = CliquerEleve(0);
    ASSERT_EQ(un.size(), 1u);
    const std::string debut = "  " + TraduireCle("EcnAffGrilleAbsRetEleveAbsencesDe") + " " + NomEleve(un[0]) + " ";
    EXPECT_EQ(Titre().rfind(debut, 0), 0u) << Titre();
    EXPECT_NE(Titre().find(TraduireCle("EcnAffGrilleAbsRetEleveDeLaClasse") + " "), std::string::npos) << Titre();
    EXPECT_NE(Titre().find("6A"), std::string::npos) << Titre();
    EXPECT_EQ(Grille().Eleve(), un[0]);
    test::SauverImage(f, "grille-absences-administrateur-eleve-de-classe");

    // a pupil of the Latin group; the groups listed, as the groups' view lists them
    {
        TTableStockage* groupes = UniteGroupes().Table();
        TPositionSauvee garde(groupes);
        for (bool suite = StockageAllerAuPremier(groupes, 0); suite; suite = StockageAllerAuSuivant(groupes, 0)) GroupeMettreExtrait(true);
    }
    ASSERT_NO_FATAL_FAILURE(Choisir(Fiche()->CBChoixGroupeClasse, TraduireCle("EcnAffGrilleAbsRetEleveGroupes")));
    ASSERT_NO_FATAL_FAILURE(Choisir(Fiche()->ComboClasses, "Latin 5e"));
    const std::vector<uint32_t> latiniste = CliquerEleve(0);
    ASSERT_EQ(latiniste.size(), 1u);
    EXPECT_NE(Titre().find(TraduireCle("EcnAffGrilleAbsRetEleveDuGroupe") + " "), std::string::npos) << Titre();
    EXPECT_EQ(Titre().find(TraduireCle("EcnAffGrilleAbsRetEleveDeLaClasse") + " "), std::string::npos) << Titre();

    // two pupils: no timetable, the title keeps no name
    const std::vector<uint32_t> deux = CliquerEleve(1, Qt::ControlModifier);
    ASSERT_EQ(deux.size(), 2u);
    EXPECT_EQ(Grille().Eleve(), 0u);

    // full screen: the form stands alone; closing is refused, Escape leaves it
    CliquerEleve(0);
    QTest::mouseClick(Fiche()->BtnPleinEcran, Qt::LeftButton, {}, QPoint(5, 5));
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(Fiche()->PleinEcran);
    EXPECT_TRUE(Fiche()->isVisible());
    EXPECT_TRUE(Fiche()->PanelTitreGrille->isVisible());
    EXPECT_EQ(Fiche()->PanelGrilleAbsences->parentWidget(), Fiche());
    test::SauverImage(Fiche(), "grille-absences-administrateur-plein-ecran");
    Fiche()->close();
    essai_coquille::TournerJusquAOisivete();
    EXPECT_TRUE(Fiche()->isVisible()) << "no closing in full screen";
    EXPECT_TRUE(Fiche()->PleinEcran);
    QTest::keyClick(Fiche(), Qt::Key_Escape);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(Fiche()->PleinEcran);
    EXPECT_FALSE(Fiche()->isVisible());
    EXPECT_NE(Fiche()->PanelGrilleAbsences->parentWidget(), Fiche()) << "the grid back in the page";
    EXPECT_TRUE(Fiche()->PanelFond->isVisible());

    // the views' area exactly 1280 wide leaves 330 to the pupils' column, though the attendance page
    // keeps its margins out of it; another width leaves the grid 400 + 100 per width class
    const int bords = f->width() - DispositionFenetrePrincipale->TailleHote.Largeur;
    struct Cas {
        int Largeur, Colonne;
    } cas[] = {{1280, 330}, {1281, 1281 - 400 - 100 * DispositionFenetrePrincipale->ClasseLargeur}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Largeur);
        f->resize(c.Largeur + bords, f->height());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(DispositionFenetrePrincipale->TailleHote.Largeur, c.Largeur);
        EXPECT_LT(Fiche()->PanelFond->Width(), c.Largeur);
        EXPECT_EQ(Fiche()->PanelFondListeEleves->Width(), c.Colonne);
        // the page's buttons borrowed by the title keep to its right end
        QWidget* boutons = PanneauBoutonsAbsences();
        ASSERT_NE(boutons, nullptr);
        ASSERT_EQ(boutons->parentWidget(), Fiche()->PanelTitre);
        EXPECT_EQ(boutons->geometry().right() + 1, Fiche()->PanelTitre->Width());
    }
}

TEST_F(GrilleAbsRetDemo, UnJourFerieSansEmploiDuTemps) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    // Tuesday of the week a holiday
    const double mardi = OrigineGrille() + 7.0 * (kSemaineGrilleAbsRet - 1) + ConvertirJourOuvreEnDecalage(1);
    ASSERT_TRUE(CreerJourFerie(mardi, mardi));
    ASSERT_NO_FATAL_FAILURE(OuvrirGrille());
    ASSERT_NO_FATAL_FAILURE(Choisir(Fiche()->ComboClasses, "6A"));
    const std::vector<uint32_t> un = CliquerEleve(0);
    ASSERT_EQ(un.size(), 1u);
    ASSERT_NE(Grille().Journee(0), nullptr);
    EXPECT_EQ(Grille().Journee(0)->Eleve(), un[0]) << "Monday shows his courses";
    EXPECT_EQ(Grille().Journee(1)->Eleve(), 0u) << "the holiday shows none";
    const QImage img = Image();
    EXPECT_TRUE(Contient(Couleurs(img, 1, 1), 0x000000) && Contient(Couleurs(img, 1, 1), 0xFFFFFF)) << "hatched";
    test::SauverImage(f, "grille-absences-administrateur-jour-ferie");
}

TEST_F(GrilleAbsRetDemo, CeQueMontrentLesCellules) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_NO_FATAL_FAILURE(OuvrirGrille());
    ASSERT_NO_FATAL_FAILURE(Choisir(Fiche()->ComboClasses, "6A"));
    const std::vector<uint32_t> un = CliquerEleve(0);
    ASSERT_EQ(un.size(), 1u);
    const uint32_t eleve = un[0];
    const std::vector<uint32_t> motifs = MotifsAbsenceNumeros();
    ASSERT_GE(motifs.size(), 2u) << "the base's default reasons";
    const auto m1 = LireEnregistrement<MotifAbsence>(motifs[0]);
    const auto m2 = LireEnregistrement<MotifAbsence>(motifs[1]);
    ASSERT_TRUE(m1 && m2);
    ASSERT_NE(m1->Couleur, m2->Couleur);
    const int32_t midi = Midi(), ppj = PlacesParJourGrille();
    ASSERT_GT(ppj - midi, 4) << "afternoons of several places";
    // Monday afternoon: the first reason; Tuesday afternoon's first place: no reason; Friday
    // afternoon's first place: a lateness; Wednesday all day though its afternoon is closed
    ASSERT_TRUE(AbsenceCreer(eleve, motifs[0], Place(0, midi), Place(0, midi + 1), 0));
    ASSERT_TRUE(AbsenceCreer(eleve, 0, Place(1, midi), Place(1, midi), 0));
    ASSERT_EQ(ElevesSaisirRetard({eleve}, Place(4, midi + 2), 0, 0, 5), 1u);
    ASSERT_TRUE(AbsenceCreer(eleve, motifs[1], Place(2, 0), Place(2, ppj - 1), 0));
    // the roll call of his Monday morning lesson done that week: a lone lesson, mark 4
    uint32_t lundi = 0;
    for (int32_t p = 0; p < midi && !lundi; ++p) lundi = TrouverCoursEleveAPlace(eleve, p, kSemaineGrilleAbsRet);
    ASSERT_NE(lundi, 0u) << "6A has its Monday morning French";
    ASSERT_TRUE(StockageAllerAuRecord(UniteCours().Table(), lundi));
    ASSERT_TRUE(CoursDefinirSemaineAppel(kSemaineGrilleAbsRet, true));
    // Thursday afternoon: an exclusion from course at its second place, a visit over its fourth
    // and fifth
    LongSet seul{};
    LongSetAjouter(eleve, seul);
    ExclusionsAppliquerSurGrille(seul, 3 * ppj + midi + 1, 0, 0, kSemaineGrilleAbsRet, false);
    ASSERT_TRUE(CreerPassageInfirmerieAPlace(eleve, Place(3, midi + 3), Place(3, midi + 4)));
    ASSERT_NO_FATAL_FAILURE(Rafraichir());
    EXPECT_EQ(GrilleAbsenceMarqueAppel(0), 4);
    EXPECT_TRUE(Fiche()->ExclusionSurGrille(3 * ppj + midi + 1));
    EXPECT_FALSE(Fiche()->ExclusionSurGrille(3 * ppj + midi + 2));
    uint32_t visite = 0, meme = 0;
    EXPECT_TRUE(Fiche()->PassageInfirmerieSurGrille(3 * ppj + midi + 3, visite));
    EXPECT_TRUE(Fiche()->PassageInfirmerieSurGrille(3 * ppj + midi + 4, meme));
    EXPECT_EQ(visite, meme) << "one visit over both places";

    QImage img = Image();
    img.save(essai::DossierArtefacts() + "/grille-absences-administrateur-cellules.png");
    test::SauverImage(Fiche()->PanelFond, "grille-absences-administrateur-motifs-retard-demi-journee-fermee-appel");
    const std::set<QRgb> raison = Couleurs(img, 0, midi + 1), sans = Couleurs(img, 1, midi), rien = Couleurs(img, 1, midi + 3);
    EXPECT_TRUE(Contient(raison, m1->Couleur)) << "the reason's colour";
    EXPECT_TRUE(Contient(sans, 0xFFFFFF)) << "an absence without reason is white";
    EXPECT_FALSE(Contient(rien, m1->Couleur));
    EXPECT_FALSE(Contient(rien, 0xFFFFFF)) << "no absence: the grid's colour";
    // the closed Wednesday afternoon: hatched, the absence not drawn over it; its morning is
    const std::set<QRgb> ferme = Couleurs(img, 2, midi + 1), matin = Couleurs(img, 2, midi - 1);
    EXPECT_TRUE(Contient(ferme, 0x000000) && Contient(ferme, 0xFFFFFF));
    EXPECT_FALSE(Contient(ferme, m2->Couleur));
    EXPECT_TRUE(Contient(matin, m2->Couleur));
    // the lateness strip's white inside, framed in black
    const std::set<QRgb> retard = Couleurs(img, 4, midi + 2);
    EXPECT_TRUE(Contient(retard, 0xFFFFFF) && Contient(retard, 0x000000));
    // the blue midday line over the afternoon's first row, whatever it holds
    for (int32_t jour : {0, 1, 3}) {
        const vcl::TRect r = Grille().RectangleCellule({jour, midi});
        EXPECT_EQ(img.pixel((r.Left + r.Right) / 2, r.Top - 2) & 0xFFFFFF, QColor(Qt::blue).rgb() & 0xFFFFFF) << jour;
    }
    // the roll-call line down the middle of Monday morning, below its lesson
    const vcl::TRect matinLundi = Grille().RectangleCellule({0, midi - 1});
    const int milieu = (matinLundi.Left + matinLundi.Right) / 2;
    bool rouge = false;
    for (int x = milieu - 2; x <= milieu + 2; ++x) rouge = rouge || (img.pixel(x, (matinLundi.Top + matinLundi.Bottom) / 2) & 0xFFFFFF) == 0xFF0000;
    EXPECT_TRUE(rouge) << "the roll-call mark";

    // lateness entry: the absences stay, under grey stripes
    EtatAbsRet().GenreSaisie = kSaisieRetard;
    ASSERT_NO_FATAL_FAILURE(Rafraichir());
    img = Image();
    img.save(essai::DossierArtefacts() + "/grille-absences-administrateur-mode-retard.png");
    const std::set<QRgb> raye = Couleurs(img, 0, midi + 1);
    EXPECT_TRUE(Contient(raye, m1->Couleur));
    EXPECT_TRUE(Contient(raye, 0x808080)) << "grey stripes";
    EtatAbsRet().GenreSaisie = kSaisieAbsence;

    // a second pupil absent on Monday afternoon for the other reason: mixed, hatched red; his
    // Tuesday free: the lone absence there is mixed too
    // (the second pupil joined as the pupil list's selection does it, the list's rows moved by the
    // records entered above)
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    uint32_t suivant = 0;
    for (uint32_t e : ElevesDeLaSelectionGrilleAbsRet())
        if (e != eleve && !suivant) suivant = e;
    ASSERT_NE(suivant, 0u);
    SelectionRessources[kVueRessourceEleves].Definir(std::vector<uint32_t>{eleve, suivant});
    ASSERT_NO_FATAL_FAILURE(Rafraichir());
    const std::vector<uint32_t> deux = ElevesGrilleAbsence();
    ASSERT_EQ(deux.size(), 2u);
    const uint32_t autre = deux[0] == eleve ? deux[1] : deux[0];
    ASSERT_TRUE(AbsenceCreer(autre, motifs[1], Place(0, midi), Place(0, midi + 1), 0));
    ASSERT_NO_FATAL_FAILURE(Rafraichir());
    img = Image();
    img.save(essai::DossierArtefacts() + "/grille-absences-administrateur-motifs-melanges.png");
    for (int32_t jour : {0, 1}) {
        const std::set<QRgb> melange = Couleurs(img, jour, midi);
        EXPECT_TRUE(Contient(melange, 0x0000FF)) << jour;  // red, $00BBGGRR
        EXPECT_TRUE(Contient(melange, CouleurTexteContrastee(0x0000FF))) << jour;
        EXPECT_FALSE(Contient(melange, m2->Couleur)) << jour;
    }
    // during a drag elsewhere, the mixed cell stays hatched rather than black
    Fiche()->CelluleSaisissable = true;
    Fiche()->DebutGlisse = Fiche()->FinGlisse = 3 * ppj + midi + 3;
    img = Image();
    Fiche()->CelluleSaisissable = false;
    const std::set<QRgb> apercu = Couleurs(img, 0, midi);
    EXPECT_TRUE(Contient(apercu, 0x0000FF));
    EXPECT_FALSE(apercu.size() == 1 && Contient(apercu, 0x000000));
}

TEST_F(GrilleAbsRetDemo, LaGrilleHoraireChangeeRedessineLaGrilleOuverte) {
    ASSERT_NO_FATAL_FAILURE(OuvrirSuperviseur(1280, 800));
    ASSERT_NO_FATAL_FAILURE(OuvrirGrille());
    ASSERT_NO_FATAL_FAILURE(Choisir(Fiche()->ComboClasses, "6A"));
    ASSERT_EQ(CliquerEleve(0).size(), 1u);
    ASSERT_EQ(Grille().RowCount(), PlacesParJourGrille());
    // the settings' hour grid had its day cut by a quarter: the open grid follows it at once
    const int32_t avant = Grille().RowCount();
    Grille().SetRowCount(avant / 2);
    VieScolaireEcrans.GrilleAbsenceRecalculerSemaine();
    VieScolaireEcrans.AdapterGrilleAbsencesEleve();
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(Grille().RowCount(), PlacesParJourGrille()) << "the rows of the base's grid again";
    EXPECT_EQ(Grille().ColCount(), NombreJoursOuvres());
    EXPECT_EQ(Grille().Eleve(), ElevesGrilleAbsence().front());
}

} // namespace
} // namespace tvl
