// The averages table of the results tab in the real program on the demonstration base, for an
// administrator made on the users screen and for the consultation user: one class, two classes, a
// group, the year with its two general averages and its periods deployed, and the rounding of two
// classes' general average clicked and read back from the links after a save and a reopening; a
// narrow window's summary scrolled under the pupils. Every cell drawn is the text of the averages
// table's row it reads.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <optional>
#include <string>

#include "Artefacts.h"
#include "Boucle.h"
#include "ComptesALEcran.h"
#include "FenetreDemoEssai.h"
#include "GardeCrochet.h"
#include "admin/MotDePasse.h"
#include "app/FicheMenus.h"
#include "basefile/OuvertureBase.h"
#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "dialogs/PanelEleves.h"
#include "marks/releves/EcnAffReleve.h"
#include "people/ListesRessources.h"
#include "people/OngletsNotesOrientation.h"
#include "recordstore/Stockage.h"
#include "results/core/EcnAffResultatGroupeClasse.h"
#include "results/core/EcnAffResultatGroupeClasseMoyenne.h"
#include "results/core/EcnAffResultatZentil.h"
#include "results/core/FicheResultats.h"
#include "results/core/OptionsTableauMoyennes.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlService.h"
#include "tables/services/TvlSousMatiere.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlPeriodes.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "objectdb/Traduction.h"

namespace tvl::essai_demo {
namespace {

constexpr ::essai::CompteEssai kAdministrateurMoyennes{"AM", "MOYENNES"};

uint32_t ClasseDemoMoyennes(const std::string& nom) {
    uint32_t numero = 0;
    ParcourirNumeros(UniteClasses().Table(), [&] {
        if (ClasseCourante().Nom.Texte() == nom) numero = StockageNumeroRecordCourant(UniteClasses().Table());
        return numero != 0;
    });
    return numero;
}

class TableauMoyennesDemo : public FenetreSurDemo {
public:
    ::essai::GardeCrochet<std::array<int32_t, kNombreOnglets>> pages_{PagesOnglets};
    ::essai::GardeCrochet<int> vueClasse_{VueClasseMemorisee};
    ::essai::GardeCrochet<bool> deployees_{PeriodesMoyennesAffichees};
    ::essai::GardeCrochet<OptionsTableauMoyennes> options_{OptionsTableauMoyennesCourantes};

    void OuvrirAdministrateur() {
        const std::string profils = dossier.filePath("Tvl2007.Profils").toStdString();
        ASSERT_TRUE(essai_comptes::ComptesFaitsALEcran(profils, {{kAdministrateurMoyennes, "Administrateur des moyennes"}}));
        connexion_.emplace(::essai::ConnexionDonnees::FichierExistant{profils});
        ASSERT_TRUE(connexion_->Connecter(kAdministrateurMoyennes, [] { return ConnecterEtChoisirModeAcces({}); }));
        ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
        ASSERT_NO_FATAL_FAILURE(PageClasses());
    }
    // The tab opens on its first page, the teachers': the classes page clicked.
    void PageClasses() {
        ASSERT_TRUE(CliquerOnglet(kOngletResultats));
        QTabWidget* o = OngletsResultats();
        ASSERT_NE(o, nullptr);
        QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(kPageResultatsClasses).center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(PageResultatsCourante, kPageResultatsClasses + 1);
        ASSERT_NE(V(), nullptr);
    }
    static TFicheAffichageResultatGroupeClasseMoyenne* V() { return FicheAffichageResultatGroupeClasseMoyenne; }
    // A click on the resource list's row of that name; with Ctrl, added to the selection.
    static void CliquerRessource(TFicheListeRessources* liste, const char* nom, bool ajouter) {
        ASSERT_NE(liste, nullptr);
        auto* l = qobject_cast<QListWidget*>(liste->Liste);
        ASSERT_NE(l, nullptr);
        const QList<QListWidgetItem*> items = l->findItems(nom, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << nom;
        QTest::mouseClick(l->viewport(), Qt::LeftButton, ajouter ? Qt::ControlModifier : Qt::KeyboardModifiers(), l->visualItemRect(items.front()).center());
        essai_coquille::TournerJusquAOisivete();
    }
    static void Periode(uint8_t mode, uint32_t periode) {
        ChoisirPeriodeCommeLeChoix(mode, periode);
        ActualiserPanelResultatGroupeClasse(0);
        essai_coquille::TournerJusquAOisivete();
    }
    // What the columns before the services show of a row.
    enum class Avant { Nom, Classe, Rang, Generale, GeneraleServices };
    // Every cell of the pupils' list, each sub-line of each line, and of the summary's first line is
    // the text of the table's row (or summary record, or column) it reads: the table of what each
    // kind of column shows.
    static void VerifierCellules(const char* cas, const std::vector<Avant>& avant) {
        SCOPED_TRACE(cas);
        TEtatTableauMoyennes* e = EtatResultatGroupeClasseMoyenne();
        ASSERT_NE(e, nullptr);
        const std::vector<LigneMoyennesLue> lignes = LignesTableauMoyennes(kIndexMoyennesAffichage);
        const int n = NombreLignesResultatGroupeClasseMoyenne(), s = SousLignesResultatGroupeClasseMoyenne();
        ASSERT_GT(n, 0);
        ASSERT_EQ(size_t(n * s), size_t(TableauMoyennesNombreLignes(*e, true)));
        TVyxStringList* liste = V()->ListeEleves->Liste;
        const int fixes = int(avant.size());
        // the list keeps one column free to scroll: without a service the last one before is not fixed
        const int services = liste->LireNombreColonnes() - fixes;
        ASSERT_GE(services, 0);
        ASSERT_EQ(liste->FixedCols(), services > 0 ? fixes : fixes - 1);
        std::vector<TLigneTableauResultats> colonnes;
        {
            GardeEtatTableauResultats g(&e->Colonnes);
            colonnes = ColonnesTableauResultats(kIndexColonnesAffichage);
        }
        ASSERT_LE(services, int(colonnes.size()));
        const bool deuxGenerales = std::find(avant.begin(), avant.end(), Avant::GeneraleServices) != avant.end();
        const auto service = [&](int k, TNote v) {
            const std::string t = NoteDuTableauEnTexte(v);
            // an optional service at or under 10 is put between brackets
            return colonnes[size_t(k)].Facultatif && NoteEstNumerique(v) && v <= kNoteDix && !t.empty() ? "(" + t + ")" : t;
        };
        for (int i = 0; i < n; ++i) {
            // line i is the i-th visible year row of the display order, sub-line p its period p row
            const LigneMoyennesLue& annee = lignes[size_t(i)];
            ASSERT_EQ(annee.Ligne.Periode, 0u);
            for (int p = 0; p < s; ++p) {
                const LigneMoyennesLue* r = &annee;
                if (p > 0) {
                    r = nullptr;
                    for (const LigneMoyennesLue& x : lignes)
                        if (x.Ligne.Periode == uint32_t(p) && x.Ligne.Ressource == annee.Ligne.Ressource && x.Ligne.Classe == annee.Ligne.Classe) r = &x;
                    ASSERT_NE(r, nullptr) << "line " << i << " period " << p;
                }
                for (int c = 0; c < fixes + services; ++c) {
                    const std::string nom = std::to_string(c + 1);
                    std::string attendu;
                    if (c >= fixes) {
                        attendu = service(c - fixes, r->Listes.MoyennesColonnes.Notes[size_t(c - fixes)]);
                    } else {
                        switch (avant[size_t(c)]) {
                        case Avant::Nom: attendu = p == 0 ? annee.Ligne.Libelle.Texte() : std::string(); break;
                        case Avant::Classe:
                            if (p == 0) SurEnregistrement(UniteClasses(), annee.Ligne.Classe, [&] { attendu = ClasseCourante().Nom.Texte(); });
                            break;
                        case Avant::Rang: attendu = p == 0 && annee.Ligne.Rang ? std::to_string(annee.Ligne.Rang) : std::string(); break;
                        case Avant::Generale:
                            attendu = NoteDuTableauEnTexte(p == 0 && deuxGenerales ? annee.Ligne.MoyenneDesPeriodes : r->Ligne.Moyenne);
                            break;
                        case Avant::GeneraleServices: attendu = p == 0 ? NoteDuTableauEnTexte(annee.Ligne.Moyenne) : std::string(); break;
                        }
                    }
                    const std::string vu = TexteCelluleResultatGroupeClasseMoyenne(nom, i, p);
                    // a period's sub-line of the pupil column names the period
                    if (c < fixes && avant[size_t(c)] == Avant::Nom && p > 0) EXPECT_FALSE(vu.empty()) << "line " << i << " period " << p;
                    else EXPECT_EQ(vu, attendu) << "line " << i << " sub-line " << p << " column " << nom;
                }
            }
        }
        // the summary's first line: the class's general average, then each column's
        const bool resumeGenerale = std::find(avant.begin(), avant.end(), Avant::Generale) != avant.end() && e->Unique;
        const int resumeFixes = resumeGenerale ? (deuxGenerales ? 2 : 1) : 0;
        ASSERT_EQ(V()->ListeMoyennes->LireNombreColonnes(), resumeFixes + services);
        for (int p = 0; p < s; ++p) {
            if (resumeGenerale) {
                const TNote g = p > 0 ? e->MoyennesPeriodes[size_t(p - 1)] : deuxGenerales ? e->MoyenneDesPeriodes : e->MoyenneGenerale;
                EXPECT_EQ(TexteMoyenneResultatGroupeClasseMoyenne("1", 0, p), NoteDuTableauEnTexte(g)) << "sub-line " << p;
            }
            for (int k = 0; k < services; ++k) {
                const TLigneTableauResultats& col = colonnes[size_t(k)];
                // the class's value plain, brackets or not
                EXPECT_EQ(TexteMoyenneResultatGroupeClasseMoyenne(std::to_string(resumeFixes + k + 1), 0, p),
                          NoteDuTableauEnTexte(p > 0 ? col.MoyennesPeriodes[p - 1] : col.MoyenneAnnee))
                    << "summary column " << k << " sub-line " << p;
            }
        }
    }
};

// One class, then 5A and 5B compared, then the group page: the lines, the columns and the cells.
TEST_F(TableauMoyennesDemo, UneClasseDeuxClassesUnGroupe) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    ASSERT_NE(V(), nullptr) << "view 1 docked in the classes' container";
    EXPECT_EQ(VueResultatGroupeClasse, kVueResultatMoyenne);
    EXPECT_FALSE(V()->PanelAffichageMoyenne->isVisible()) << "nothing selected: the table hidden";
    EXPECT_EQ(V()->PanelTitreMoyenne->Caption(), TraduireCle("EcnAffResultatGroupeclasseMoyenneSelectionnerClasse"));
    EXPECT_FALSE(V()->BtnParam->Enabled());

    Periode(2, kPeriodeT1);
    ASSERT_NO_FATAL_FAILURE(CliquerRessource(FicheListeClasses(), "5A", false));
    ASSERT_TRUE(V()->PanelAffichageMoyenne->isVisible());
    EXPECT_EQ(V()->PanelTitreMoyenne->Caption(), TraduireCle("EcnAffResultatGroupeclasseMoyenneElevesDeClasse") + " 5A");
    ASSERT_NO_FATAL_FAILURE(VerifierCellules("5A, trimestre 1", {Avant::Nom, Avant::Generale}));
    EXPECT_EQ(SousLignesResultatGroupeClasseMoyenne(), 1);
    EXPECT_FALSE(V()->BtnDeploiement->isVisible()) << "a period: nothing to deploy";
    TVyxStringList* l = V()->ListeEleves->Liste;
    EXPECT_EQ(l->FixedRows(), 2);
    EXPECT_EQ(l->FixedCols(), 2) << "the pupil and his general average";
    EXPECT_EQ(V()->ListeMoyennes->RowCount(), 1) << "no option: the average line alone";
    // the summary: the class's general average and each column's
    TEtatTableauMoyennes* e = EtatResultatGroupeClasseMoyenne();
    EXPECT_EQ(TexteMoyenneResultatGroupeClasseMoyenne("1", 0, 0), NoteDuTableauEnTexte(e->MoyenneGenerale));
    test::SauverImage(f, "moyennes-5A-trimestre1-administrateur");

    // a pupil's line clicked, then another: each becomes the pupil chosen; without a coefficient set
    // of their own (the demonstration base has none) the coefficient row keeps the general ones
    std::vector<std::string> coefficients;
    for (int k = 3; k <= l->LireNombreColonnes(); ++k) coefficients.push_back(TexteCoefficientTitreResultatGroupeClasseMoyenne(std::to_string(k)));
    for (int ligne : {0, 2}) {
        const vcl::TRect r = l->CalculerRectangleCellule(0, l->FixedRows() + ligne);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint(r.Left + 10, (r.Top + r.Bottom) / 2));
        essai_coquille::TournerJusquAOisivete();
        const uint32_t eleve = LignesTableauMoyennes(kIndexMoyennesAffichage)[size_t(ligne)].Ligne.Ressource;
        EXPECT_EQ(SelectionRessources[kVueRessourceEleves].OrdreSelection(), std::vector<uint32_t>{eleve}) << ligne;
        EXPECT_TRUE(l->EstLigneSelectionnee(l->FixedRows() + ligne));
        for (int k = 3; k <= l->LireNombreColonnes(); ++k)
            EXPECT_EQ(TexteCoefficientTitreResultatGroupeClasseMoyenne(std::to_string(k)), coefficients[size_t(k - 3)]) << "column " << k;
    }

    // the options on: median, highest, lowest lines in order, the rank column
    OptionsTableauMoyennesCourantes = {true, true, true, true};
    ActualiserResultatGroupeClasseMoyenne();
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(V()->ListeMoyennes->RowCount(), 4);
    EXPECT_EQ(TexteMoyenneResultatGroupeClasseMoyenne("1", 1, 0), NoteDuTableauEnTexte(e->Mediane));
    EXPECT_EQ(TexteMoyenneResultatGroupeClasseMoyenne("1", 2, 0), NoteDuTableauEnTexte(e->PlusHaute));
    EXPECT_EQ(TexteMoyenneResultatGroupeClasseMoyenne("1", 3, 0), NoteDuTableauEnTexte(e->PlusBasse));
    ASSERT_NO_FATAL_FAILURE(VerifierCellules("5A, options", {Avant::Nom, Avant::Rang, Avant::Generale}));
    test::SauverImage(f, "moyennes-5A-options-administrateur");
    OptionsTableauMoyennesCourantes = {};
    ActualiserResultatGroupeClasseMoyenne();

    // 5B added with Ctrl: one line per class, no general column, the reference subjects
    ASSERT_NO_FATAL_FAILURE(CliquerRessource(FicheListeClasses(), "5B", true));
    EXPECT_EQ(NombreLignesResultatGroupeClasseMoyenne(), 2);
    EXPECT_EQ(V()->PanelTitreMoyenne->Caption(), TraduireCle("EcnAffResultatGroupeclasseMoyenneClassesSelect") + " ");
    ASSERT_NO_FATAL_FAILURE(VerifierCellules("5A et 5B", {Avant::Nom, Avant::Generale}));
    EXPECT_EQ(TexteCelluleResultatGroupeClasseMoyenne("1", 0, 0) + "|" + TexteCelluleResultatGroupeClasseMoyenne("1", 1, 0), "5A|5B");
    test::SauverImage(f, "moyennes-5A-5B-administrateur");

    // the groups' page: one group, its pupils with their class
    ASSERT_NO_FATAL_FAILURE(CliquerOnglet(kOngletResultats));
    SelectionnerOnglet(kOngletResultats, kPageResultatsGroupes, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_EQ(VueResultatGroupeClasse, kVueResultatMoyenne);
    auto* groupes = qobject_cast<QListWidget*>(FicheListeGroupes()->Liste);
    ASSERT_NE(groupes, nullptr);
    ASSERT_GT(groupes->count(), 0);
    // the groups in turn: one without pupils shows no table, the first with pupils its lines
    bool vide = false, plein = false;
    for (int i = 0; i < groupes->count() && !plein; ++i) {
        QTest::mouseClick(groupes->viewport(), Qt::LeftButton, {}, groupes->visualItemRect(groupes->item(i)).center());
        essai_coquille::TournerJusquAOisivete();
        ASSERT_EQ(SelectionRessources[kVueRessourceGroupes].Nombre(), 1u);
        if (NombreLignesResultatGroupeClasseMoyenne() == 0) {
            vide = true;
            EXPECT_FALSE(V()->PanelAffichageMoyenne->isVisible()) << "a group without pupils: no list";
            EXPECT_FALSE(V()->CmdOptionSousService->Enabled());
        } else {
            plein = true;
        }
    }
    ASSERT_TRUE(plein);
    EXPECT_TRUE(vide) << "the demonstration base has an empty group";
    ASSERT_TRUE(V()->PanelAffichageMoyenne->isVisible());
    EXPECT_EQ(TexteCelluleResultatGroupeClasseMoyenne("2", 0, 0).empty(), false) << "the pupil's class";
    EXPECT_FALSE(V()->GroupBoxArrondi->isVisible()) << "no rounding for groups";
    test::SauverImage(f, "moyennes-groupe-administrateur");
    ASSERT_NO_FATAL_FAILURE(VerifierCellules("un groupe", {Avant::Nom, Avant::Classe}));
}

// The year of one class: two general averages under a merged title; deployed, every line is the
// class's periods plus one high and the summary a single line.
TEST_F(TableauMoyennesDemo, AnneeEtPeriodesDeployees) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    Periode(1, kPeriodeAnnee);
    ASSERT_NO_FATAL_FAILURE(CliquerRessource(FicheListeClasses(), "5A", false));
    EXPECT_EQ(V()->ListeEleves->Liste->FixedCols(), 3) << "the pupil and two general averages";
    ASSERT_TRUE(V()->BtnDeploiement->isVisible());
    const std::vector<LigneMoyennesLue> lues = LignesTableauMoyennes(kIndexMoyennesAffichage);
    EXPECT_EQ(TexteCelluleResultatGroupeClasseMoyenne("2", 0, 0), NoteDuTableauEnTexte(lues[0].Ligne.MoyenneDesPeriodes));
    EXPECT_EQ(TexteCelluleResultatGroupeClasseMoyenne("3", 0, 0), NoteDuTableauEnTexte(lues[0].Ligne.Moyenne));
    ASSERT_NO_FATAL_FAILURE(VerifierCellules("annee", {Avant::Nom, Avant::Generale, Avant::GeneraleServices}));
    for (TVyxPanel* p : V()->PanelPeriodes) EXPECT_FALSE(p->isVisible());
    test::SauverImage(f, "moyennes-5A-annee-administrateur");

    OptionsTableauMoyennesCourantes = {true, true, true, false};
    ActualiserResultatGroupeClasseMoyenne();
    QTest::mouseClick(V()->BtnDeploiement, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(PeriodesMoyennesAffichees);
    const int s = SousLignesResultatGroupeClasseMoyenne();
    EXPECT_EQ(s, LireGenreNotationClasse(SelectionRessources[kVueRessourceClasses].Premier()) == 2 ? 3 : 4);
    EXPECT_EQ(V()->ListeMoyennes->RowCount(), 1) << "deployed: no median, highest, lowest";
    TVyxStringList* eleves = V()->ListeEleves->Liste;
    EXPECT_EQ(eleves->LireHauteurLigne(eleves->FixedRows()), s * eleves->DefaultRowHeight()) << "a pupil's line: his periods and the year";
    EXPECT_EQ(V()->ListeMoyennes->LireHauteurLigne(0), s * eleves->DefaultRowHeight());
    ASSERT_NO_FATAL_FAILURE(VerifierCellules("annee deployee", {Avant::Nom, Avant::Generale, Avant::GeneraleServices}));
    // the labels of the deployed summary's periods, at the click
    for (int p = 1; p < s; ++p) EXPECT_TRUE(V()->PanelPeriodes[size_t(p - 1)]->isVisible()) << p;
    // each sub-line of a pupil is his period row
    TEtatTableauMoyennes* e = EtatResultatGroupeClasseMoyenne();
    for (const LigneMoyennesLue& r : LignesTableauMoyennes(kIndexMoyennesAffichage)) {
        if (r.Ligne.Periode == 0 || r.Ligne.Ressource != LignesTableauMoyennes(kIndexMoyennesAffichage)[0].Ligne.Ressource) continue;
        EXPECT_EQ(TexteCelluleResultatGroupeClasseMoyenne("2", 0, int(r.Ligne.Periode)), NoteDuTableauEnTexte(r.Ligne.Moyenne)) << r.Ligne.Periode;
    }
    for (int p = 1; p < s; ++p)
        EXPECT_EQ(TexteMoyenneResultatGroupeClasseMoyenne("1", 0, p), NoteDuTableauEnTexte(e->MoyennesPeriodes[size_t(p - 1)])) << p;
    test::SauverImage(f, "moyennes-5A-annee-deployee-administrateur");

    QTest::mouseClick(V()->BtnDeploiement, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_FALSE(PeriodesMoyennesAffichees);
    EXPECT_EQ(SousLignesResultatGroupeClasseMoyenne(), 1);
    EXPECT_EQ(V()->ListeMoyennes->RowCount(), 4);
}

// The window made narrow: the pupils' list and the summary scroll sideways together, each service's
// summary cell under its pupils' cells, whatever the fixed columns of each (the pupil and his general
// average; the class's general average). The summary's scroll bar clicked with the mouse.
TEST_F(TableauMoyennesDemo, DefilementDuResumeSousLesEleves) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    Periode(2, kPeriodeT1);
    ASSERT_NO_FATAL_FAILURE(CliquerRessource(FicheListeClasses(), "5A", false));
    f->SetBounds(0, 0, 560, 800);
    essai_coquille::TournerJusquAOisivete();
    TVyxStringList* eleves = V()->ListeEleves->Liste;
    TVyxStringList* resume = V()->ListeMoyennes;
    ASSERT_EQ(eleves->FixedCols(), 2);
    ASSERT_EQ(resume->FixedCols(), 1);
    QScrollBar* barre = resume->horizontalScrollBar();
    ASSERT_TRUE(barre->isVisible()) << "the summary is cut by the narrow window";
    ASSERT_GT(barre->maximum(), 0);
    // the first service shown, and where each list draws it
    const auto aligne = [&](const char* quand) {
        SCOPED_TRACE(quand);
        const int service = eleves->LirePremiereColVisible() - eleves->FixedCols();
        EXPECT_EQ(resume->LirePremiereColVisible() - resume->FixedCols(), service);
        const vcl::TRect e = eleves->CalculerRectangleCellule(eleves->LirePremiereColVisible(), eleves->FixedRows());
        const vcl::TRect r = resume->CalculerRectangleCellule(resume->LirePremiereColVisible(), 0);
        EXPECT_EQ(eleves->Client()->mapToGlobal(QPoint(e.Left, 0)).x(), resume->Client()->mapToGlobal(QPoint(r.Left, 0)).x())
            << "service " << service << " drawn at the same place in both lists";
        return service;
    };
    EXPECT_EQ(aligne("before"), 0);
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(barre, Qt::LeftButton, {}, QPoint(barre->width() - 4, barre->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_GT(aligne("the summary scrolled"), 0);
    test::SauverImage(f, "moyennes-5A-defilement-administrateur");
    // and back from the pupils' list's own bar
    QScrollBar* barreEleves = eleves->horizontalScrollBar();
    ASSERT_TRUE(barreEleves->isVisible());
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(barreEleves, Qt::LeftButton, {}, QPoint(4, barreEleves->height() / 2));
        essai_coquille::TournerJusquAOisivete();
    }
    EXPECT_EQ(aligne("the pupils' list scrolled back"), 0);
}

// A sub-service's column: its hint names the service's code and subject, the sub-subject and its
// coefficient; the main service's names its own coefficient; the coefficient row shows each.
TEST_F(TableauMoyennesDemo, BullesDesSousMatieres) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    Periode(2, kPeriodeT1);
    ASSERT_NO_FATAL_FAILURE(CliquerRessource(FicheListeClasses(), "5A", false));
    TEtatTableauMoyennes* e = EtatResultatGroupeClasseMoyenne();
    ASSERT_NE(e, nullptr);
    uint32_t principal = 0;
    {
        GardeEtatTableauResultats g(&e->Colonnes);
        const std::vector<TLigneTableauResultats> colonnes = ColonnesAfficheesTableauResultats();
        ASSERT_FALSE(colonnes.empty());
        principal = colonnes.front().Service;
    }
    const std::optional<Service> s = LireEnregistrement<Service>(principal);
    ASSERT_TRUE(s);
    ASSERT_TRUE(CreerSousMatiere(s->Matiere, "Oral"));
    ASSERT_TRUE(CreerSousService(principal, NumeroCourant(UniteSousMatieres()), 512));
    ActualiserResultatGroupeClasseMoyenne();
    essai_coquille::TournerJusquAOisivete();
    std::string code, libelle;
    SurEnregistrement(UniteServices(), principal, [&] {
        uint32_t couleur = 0;
        ServiceDonnerNomEtCouleur(code, couleur);
        if (const auto m = LireEnregistrement<Matiere>(ServiceDonnerMatiere())) libelle = m->Libelle.Texte();
    });
    TVyxStringList* l = V()->ListeEleves->Liste;
    std::string bullePrincipal, bulleSous, coefficientSous;
    for (int k = 1; k <= l->LireNombreColonnes(); ++k) {
        const std::string b = l->LireHintColonneAffichee(k);
        if (b.find(TraduireCle("EcnAffResultatGroupeclasseMoyenneSousMatiere") + " Oral") != std::string::npos) {
            bulleSous = b;
            coefficientSous = TexteCoefficientTitreResultatGroupeClasseMoyenne(l->LireNomColonne(l->LireNumeroColonneAffichee(k)));
        } else if (b.rfind((code + "   ").substr(0, 19) + libelle, 0) == 0 && bullePrincipal.empty()) {
            bullePrincipal = b;
        }
    }
    const std::string coeff = TraduireCle("EcnAffResultatGroupeclasseMoyenneCoeff") + " ";
    const std::string prefixe = ((code + "   ").substr(0, 19) + libelle).substr(0, 49) + "  ";
    EXPECT_EQ(bulleSous, ("Oral   " + libelle).substr(0, 49) + "  " + TraduireCle("EcnAffResultatGroupeclasseMoyenneSousMatiere") +
                             " Oral  " + coeff + CoefficientEnTexte(512, true))
        << "the sub-service's own code is its sub-subject";
    EXPECT_EQ(coefficientSous, CoefficientEnTexte(512, true));
    EXPECT_EQ(bullePrincipal.rfind(prefixe + coeff, 0), 0u) << bullePrincipal;
    test::SauverImage(f, "moyennes-5A-sous-matiere-administrateur");
}

// The table as wide as the window's width class asks, against the page's right edge, the classes
// list on what is left 10 pixels apart: on the classes page, then on the Zentil page, for each
// width of the window.
TEST_F(TableauMoyennesDemo, LargeurSelonLaClasseDeLaFenetre) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    Periode(2, kPeriodeT1);
    ASSERT_NO_FATAL_FAILURE(CliquerRessource(FicheListeClasses(), "5A", false));
    struct Cas {
        int Fenetre, Classe, Largeur;
    };
    const Cas cas[] = {{800, 3, 587}, {1024, 4, 792}, {1280, 5, 900}};
    const auto verifier = [&](const char* page) {
        for (const Cas& k : cas) {
            SCOPED_TRACE(std::string(page) + " " + std::to_string(k.Fenetre));
            f->SetBounds(0, 0, k.Fenetre, 800);
            essai_coquille::TournerJusquAOisivete();
            ASSERT_NE(DispositionFenetrePrincipale, nullptr);
            ASSERT_EQ(DispositionFenetrePrincipale->ClasseLargeur, k.Classe);
            EXPECT_EQ(LargeurResultatGroupeClasseMoyenne(k.Classe), k.Largeur);
            QWidget* vue = V()->PanelAffichageResultatGroupeClasseMoyenne;
            // the page holds the classes list and, at its right, the panel the view is docked in
            TFicheListeRessources* classes = FicheListeClasses();
            ASSERT_NE(classes, nullptr);
            QWidget* zone = classes->parentWidget();
            QWidget* resultats = vue;
            while (resultats && resultats->parentWidget() != zone) resultats = resultats->parentWidget();
            ASSERT_NE(resultats, nullptr);
            const int largeur = std::min(k.Largeur, zone->width());
            EXPECT_EQ(resultats->width(), largeur);
            EXPECT_EQ(resultats->geometry().right() + 1, zone->width()) << "against the right edge";
            EXPECT_EQ(vue->width(), largeur);
            EXPECT_EQ(classes->width(), std::max(0, zone->width() - largeur - 10));
            if (k.Fenetre == 1024) test::SauverImage(f, std::string("moyennes-largeur-1024-") + page + "-administrateur");
        }
    };
    ASSERT_NO_FATAL_FAILURE(verifier("classes"));
    QTabWidget* o = OngletsResultats();
    ASSERT_NE(o, nullptr);
    ASSERT_TRUE(o->isTabVisible(kPageResultatsZentil));
    QTest::mouseClick(o->tabBar(), Qt::LeftButton, {}, o->tabBar()->tabRect(kPageResultatsZentil).center());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(ZentilAffiche);
    ASSERT_NE(V(), nullptr);
    ASSERT_NO_FATAL_FAILURE(verifier("zentils"));
}

// Two classes, one rounding up to the half point, the other none: the box greyed, clicked, both
// classes' links follow; unchecked, none. Saved and reopened, the links keep it.
TEST_F(TableauMoyennesDemo, ArrondiDeDeuxClasses) {
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    Periode(2, kPeriodeT1);
    const uint32_t a = ClasseDemoMoyennes("5A"), b = ClasseDemoMoyennes("5B");
    {
        TPositionSauvee p(UniteRelationsPeriodeClasse().Table());
        ASSERT_TRUE(RelationsPeriodeClasseTrouver(a, kPeriodeT1));
        ASSERT_TRUE(ModifierArrondiRelationPeriodeClasse(1));
        ASSERT_TRUE(RelationsPeriodeClasseTrouver(b, kPeriodeT1));
        ASSERT_TRUE(ModifierArrondiRelationPeriodeClasse(0));
    }
    ASSERT_NO_FATAL_FAILURE(CliquerRessource(FicheListeClasses(), "5A", false));
    ASSERT_NO_FATAL_FAILURE(CliquerRessource(FicheListeClasses(), "5B", true));
    ASSERT_TRUE(V()->GroupBoxArrondi->isVisible());
    ASSERT_TRUE(V()->GroupBoxArrondi->isEnabled()) << "an administrator in modification mode";
    vcl::TCheckBox* demi = V()->CasesArrondi[0];
    EXPECT_EQ(demi->checkState(), Qt::PartiallyChecked) << "one class has it, the other not";
    for (int k = 2; k <= 6; ++k) EXPECT_EQ(V()->CasesArrondi[size_t(k - 1)]->checkState(), Qt::Unchecked) << k;
    test::SauverImage(f, "moyennes-arrondi-mixte-administrateur");

    QTest::mouseClick(demi, Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(RecupererArrondiPeriodeClasse(a, kPeriodeT1), 1);
    EXPECT_EQ(RecupererArrondiPeriodeClasse(b, kPeriodeT1), 1);
    EXPECT_EQ(V()->CasesArrondi[0]->checkState(), Qt::Checked);
    // another box: one choice
    QTest::mouseClick(V()->CasesArrondi[5], Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(RecupererArrondiPeriodeClasse(a, kPeriodeT1), 6);
    EXPECT_EQ(RecupererArrondiPeriodeClasse(b, kPeriodeT1), 6);
    EXPECT_EQ(V()->CasesArrondi[0]->checkState(), Qt::Unchecked);
    test::SauverImage(f, "moyennes-arrondi-deux-classes-administrateur");
    // the caption names the period
    std::string nom;
    RecupererNomPeriode(kPeriodeT1, nom);
    EXPECT_EQ(V()->LibelleArrondi->Caption(), " " + TraduireCle("EcnAffResultatGroupeClasseMoyenneParamMoyGene") + " " + nom + " ");

    FicheMenus()->ExecuterCommande("CmdEnregistrer", 0);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(FermerBaseApresConfirmation());
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(OuvrirBase(Base(), false));
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(RecupererArrondiPeriodeClasse(a, kPeriodeT1), 6) << "read back from the links";
    EXPECT_EQ(RecupererArrondiPeriodeClasse(b, kPeriodeT1), 6);

    // unchecked: no rounding for both
    ASSERT_NO_FATAL_FAILURE(PageClasses());
    Periode(2, kPeriodeT1);
    ASSERT_NO_FATAL_FAILURE(CliquerRessource(FicheListeClasses(), "5A", false));
    ASSERT_NO_FATAL_FAILURE(CliquerRessource(FicheListeClasses(), "5B", true));
    ASSERT_EQ(V()->CasesArrondi[5]->checkState(), Qt::Checked);
    QTest::mouseClick(V()->CasesArrondi[5], Qt::LeftButton);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(RecupererArrondiPeriodeClasse(a, kPeriodeT1), 0);
    EXPECT_EQ(RecupererArrondiPeriodeClasse(b, kPeriodeT1), 0);
}

// The period scheme follows what is shown: the 5e classes (the Latin group's pupils) put on
// semesters, the group shows the first semester, the period chooser lists the semesters; back on a
// class on trimesters, the trimester chosen before comes back, and the transcripts of the marks tab
// read it. With one class of the group on each scheme, the group's table takes every test and the
// trimester comes back after it too.
TEST_F(TableauMoyennesDemo, GroupeEnSemestresPuisClasseEnTrimestres) {
    ::essai::GardeCrochet<uint8_t> mode{ModeCalculMoyennes};
    ::essai::GardeCrochet<EtatAffichagePeriodes> periodes{AffichagePeriodes};
    ASSERT_NO_FATAL_FAILURE(OuvrirAdministrateur());
    // the second trimester chosen where the chooser shows: the marks tab, beside its subjects
    SelectionnerOnglet(kOngletNotes, 0, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_TRUE(PanelPeriodeAncre());
    ASSERT_NO_FATAL_FAILURE(ChoisirPeriodeALaSouris(TraduireCle("TvlConstTrimestre2")));
    ASSERT_NO_FATAL_FAILURE(PageClasses());
    ASSERT_NO_FATAL_FAILURE(CliquerRessource(FicheListeClasses(), "6A", false));
    ASSERT_EQ(AffichagePeriodes.GenreAffiche, 1);
    ASSERT_EQ(AffichagePeriodes.Selection.Periode, kPeriodeT2);
    const uint32_t a = ClasseDemoMoyennes("5A"), b = ClasseDemoMoyennes("5B");
    for (uint32_t c : {a, b}) {
        ASSERT_TRUE(ModifierGenreNotationClasseParHandle(c, 2));
        ASSERT_TRUE(CreerRelationsPeriodeClassePourClasse(c));
    }
    // what the chooser shows where it is docked (the results tab has none)
    const auto periodeChoisie = [] { return FicheAffichagePeriode ? FicheAffichagePeriode->CBPeriode->currentText().toStdString() : std::string("(none)"); };

    // the groups' page, the group with pupils picked with the mouse
    SelectionnerOnglet(kOngletResultats, kPageResultatsGroupes, true);
    essai_coquille::TournerJusquAOisivete();
    auto* groupes = qobject_cast<QListWidget*>(FicheListeGroupes()->Liste);
    ASSERT_NE(groupes, nullptr);
    std::string latin;
    for (int i = 0; i < groupes->count() && latin.empty(); ++i) {
        QTest::mouseClick(groupes->viewport(), Qt::LeftButton, {}, groupes->visualItemRect(groupes->item(i)).center());
        essai_coquille::TournerJusquAOisivete();
        if (NombreLignesResultatGroupeClasseMoyenne() > 0) latin = groupes->item(i)->text().toStdString();
    }
    ASSERT_FALSE(latin.empty());
    EXPECT_EQ(AffichagePeriodes.GenreAffiche, 2) << "the group's pupils are all on semesters";
    EXPECT_EQ(AffichagePeriodes.Selection.Periode, kPeriodeS1);
    EXPECT_EQ(ContexteCalculAffiche().Periodes.Selection.Periode, kPeriodeS1) << "the table computed for the semester shown";
    ASSERT_NO_FATAL_FAILURE(VerifierCellules("le groupe en semestres", {Avant::Nom, Avant::Classe}));
    test::SauverImage(f, "moyennes-groupe-semestres-administrateur");

    // the classes' page: a class on trimesters gets its trimester back
    ASSERT_NO_FATAL_FAILURE(PageClasses());
    ASSERT_NO_FATAL_FAILURE(CliquerRessource(FicheListeClasses(), "6A", false));
    EXPECT_EQ(AffichagePeriodes.GenreAffiche, 1);
    EXPECT_EQ(AffichagePeriodes.Selection.Periode, kPeriodeT2);
    // and the marks tab reads it: its chooser, the transcript of a pupil of the class
    SelectionnerOnglet(kOngletNotes, 0, true);
    essai_coquille::TournerJusquAOisivete();
    EXPECT_EQ(periodeChoisie(), TraduireCle("TvlConstTrimestre2"));
    SelectionnerOnglet(kOngletNotes, 4, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NE(FicheAffichageReleve, nullptr);
    ASSERT_NO_FATAL_FAILURE(CliquerRessource(FicheListeClasses(), "6A", false));
    ASSERT_NO_FATAL_FAILURE(CliquerPremierEleveSelection());
    EXPECT_FALSE(FicheAffichageReleve->PanelGrille->isHidden()) << "the pupil's transcript";
    EXPECT_EQ(AffichagePeriodes.PeriodeAffichee, kPeriodeT2) << "the transcript's period";
    test::SauverImage(f, "releve-6A-trimestre2-apres-groupe-administrateur");

    // The empty group met first (its pupils' classes have no scheme) switched the choosers to every
    // test; the Latin group put the kind back, the switch stays on until a period is chosen: the first
    // trimester picked with the mouse.
    SelectionnerOnglet(kOngletNotes, 0, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NO_FATAL_FAILURE(ChoisirPeriodeALaSouris(TraduireCle("TvlConstTrimestre1")));
    EXPECT_FALSE(AffichagePeriodes.Bascule);
    // 5B back on trimesters: the group's classes differ, its table takes every test
    ASSERT_TRUE(ModifierGenreNotationClasseParHandle(b, 1));
    ASSERT_TRUE(CreerRelationsPeriodeClassePourClasse(b));
    SelectionnerOnglet(kOngletResultats, kPageResultatsGroupes, true);
    essai_coquille::TournerJusquAOisivete();
    ASSERT_NO_FATAL_FAILURE(CliquerRessource(FicheListeGroupes(), latin.c_str(), false));
    EXPECT_EQ(AffichagePeriodes.GenreAffiche, 4) << "5A on semesters, 5B on trimesters";
    EXPECT_EQ(AffichagePeriodes.Selection.Genre, 0) << "every test";
    EXPECT_GT(NombreLignesResultatGroupeClasseMoyenne(), 0);
    test::SauverImage(f, "moyennes-groupe-deux-genres-administrateur");
    ASSERT_NO_FATAL_FAILURE(PageClasses());
    ASSERT_NO_FATAL_FAILURE(CliquerRessource(FicheListeClasses(), "6A", false));
    EXPECT_EQ(AffichagePeriodes.GenreAffiche, 1);
    EXPECT_EQ(AffichagePeriodes.Selection.Genre, 2) << "the kind chosen before the group";
    EXPECT_EQ(AffichagePeriodes.Selection.Periode, kPeriodeT1);
    ASSERT_NO_FATAL_FAILURE(VerifierCellules("6A au trimestre 1", {Avant::Nom, Avant::Generale}));
}

// The consultation user cannot change a rounding: the box disabled, the routine refused.
TEST_F(TableauMoyennesDemo, ArrondiRefuseEnConsultation) {
    connexion_.emplace();
    ASSERT_TRUE(connexion_->Connecter(::essai::kConsultation));
    ASSERT_NO_FATAL_FAILURE(Ouvrir(1280, 800));
    ASSERT_TRUE(AdministrationEcrans.AccesConsultation());
    EXPECT_FALSE(AdministrationEcrans.AutoriseArrondiMoyenneGenerale());
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{ClasseDemoMoyennes("5A")});
    ChoisirPeriodeCalcul(2, kPeriodeT1);
    const uint8_t avant = RecupererArrondiPeriodeClasse(ClasseDemoMoyennes("5A"), kPeriodeT1);
    EXPECT_FALSE(ModifierArrondiClassesSelectionnees(avant == 3 ? 4 : 3));
    EXPECT_EQ(RecupererArrondiPeriodeClasse(ClasseDemoMoyennes("5A"), kPeriodeT1), avant);
}

} // namespace
} // namespace tvl::essai_demo
