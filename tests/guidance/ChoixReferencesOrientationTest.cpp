// The small picker of the guidance references and its one-column editor, on a small base with the
// supervisor logged in, driven with the mouse and the keys: each kind's rows and title, a click
// validating and Cancel giving nothing, "Modifier" offered only for the three edited lists and only
// with the lists' right, the editor refusing a taken label and a used zone, and moving a zone up
// (ranks with gaps too) seen in the picker opened again; the rows counted between 8 and 12.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "UtilisateursEssai.h"
#include "basefile/CreationBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/Ecran.h"
#include "controls/OrientationPourEcrans.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "guidance/settings/EcnSecondeSelection.h"
#include "marks/ConnexionNotes.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/orientation/ListesParametresOrientation.h"
#include "tables/orientation/TvlEtablissementAccueil.h"
#include "tables/orientation/TvlOrientation.h"
#include "tables/orientation/TvlZone.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/structure/TvlClasses.h"

using namespace tvl;

namespace {

// Rows here count from 1 below the fixed rows, while RectangleCellule counts from 0 with the fixed
// rows included. With one fixed row, row 3 is grid row 3 + 1 - 1 = 3; with none it is grid row 2.
// The point serves for clicks sent to Client().
QPoint CentreLigneSeconde(TVyxStringList* l, int ligne) {
    vcl::TRect r;
    l->RectangleCellule(0, ligne + l->FixedRows() - 1, r);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// Keeps the order of the list, so comparing two results checks the order of the rows as well as
// their labels.
std::vector<std::string> Libelles(const std::vector<ElementListeOrientation>& v) {
    std::vector<std::string> r;
    for (const auto& e : v)
        r.push_back(e.Libelle);
    return r;
}

// Each test gets an empty base of its own, with the supervisor logged in and the message hook
// replaced by a recorder. The members are built before SetUp runs, so the guard is already around
// the hook when SetUp assigns it.
class ChoixReferencesOrientationEssai : public ::testing::Test {
protected:
    essai::DroitsDuProgramme droits;
    essai::ConnexionNotes connexion;
    essai::GardeCrochet<TProcAfficherMessage> message{ProcAfficherMessage};
    // Texts of the messages in the order they were shown; a test comparing the whole list
    // therefore also fails on one message too many.
    std::vector<std::string> messages;

    void SetUp() override {
        CreerBaseVide();
        ASSERT_TRUE(BaseChargee());
        ASSERT_TRUE(connexion.Connecter(essai::kSuperviseur));
        // Answers OK at once, so a message never waits for a user, and keeps only the text. The
        // lambda holds this fixture's address, so it must not be called once the fixture is gone.
        ProcAfficherMessage = [this](bool, const std::string& t, const std::string&, uint8_t, uint8_t,
                                     QWidget*, bool) {
            messages.push_back(t);
            return int(vcl::mrOk);
        };
    }
    // Runs even when an assertion of SetUp failed, hence the check that a base is loaded before
    // closing it. The picker is finalised first, while the base is still open.
    void TearDown() override {
        FinaliserSecondeSelection();
        if (BaseChargee())
            FermerBase();
    }
    // The picker of that opening run with the script.
    static bool Choisir(const std::function<bool()>& ouvrir,
                        const std::function<void(TFicheSecondeSelection*)>& script) {
        // The responder must exist before the opening starts, because the script acts on the
        // picker while ouvrir() is still running; it ends with this function, after the result has
        // been taken.
        test::Repondeur<TFicheSecondeSelection> r([&](TFicheSecondeSelection* f) { script(f); });
        return ouvrir();
    }
    static void Cliquer(TFicheSecondeSelection* f, int ligne) {
        QTest::mouseClick(f->ListeSecondeSelection->Client(), Qt::LeftButton, {},
                          CentreLigneSeconde(f->ListeSecondeSelection, ligne));
        // Lets the events queued by the click be handled before the script goes on.
        QApplication::processEvents();
    }
};

// Opens each kind in turn, reads the form from inside the script, cancels, then compares outside
// it. The expected rows come from the tables and the translations, so the test doesn't depend on
// what a new base contains.
TEST_F(ChoixReferencesOrientationEssai, EachKindItsRowsAndTitle) {
    std::vector<std::string> cycles;
    for (uint8_t c = 0; c < 3; ++c) {
        std::string t;
        OrientationLibelleCycle(c, t);
        cycles.push_back(t);
    }
    // The expected rows are read here, once, before a picker opens; a reference created after this
    // point would be missing from them.
    const struct {
        const char* nom;
        std::function<bool()> ouvrir;
        std::string titre;
        std::vector<std::string> lignes;
        bool modifier;
    } cas[] = {
        {"natures", [] { return ChoisirNatureOrientation(nullptr); },
         TraduireCle("EcnSecondeSelectionNature"), Libelles(ReferencesRangees(ReferenceRangee::Nature)),
         true},
        {"cycles", [] { return ChoisirCycleOrientation(nullptr); }, TraduireCle("EcnSecondeSelectionCycles"),
         cycles, false},
        {"sectors", [] { return ChoisirSecteurDActivite(nullptr); },
         TraduireCle("EcnSecondeSelectionSecteurs"), Libelles(ReferencesRangees(ReferenceRangee::Secteur)),
         true},
        {"zones", [] { return ChoisirZone(nullptr); }, TraduireCle("EcnSecondeSelectionZones"),
         Libelles(ReferencesRangees(ReferenceRangee::Zone)), true},
        {"stream types",
         [] { return ChoisirGenreFiliere(nullptr); },
         TraduireCle("EcnSelectionGenreFiliere"),
         {TraduireCle("TvlFiliereCollege"), TraduireCle("TvlFiliereLycee"),
          TraduireCle("TvlFiliereLyceeProfessionnel")},
         false},
        {"staff", [] { return ChoisirResponsableAdministratif(nullptr); },
         TraduireCle("EcnSecondeSelectionResponsableAdm"), Libelles(AgentsPourChoix()), false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        std::vector<std::string> lignes;
        std::string titre;
        // The starting values are the opposite of what is expected, and -1 for the count, so a
        // script that never ran fails the checks below instead of passing by luck.
        bool modifier = !c.modifier, valider = false;
        int rangees = -1;
        const bool choisi = Choisir(c.ouvrir, [&](TFicheSecondeSelection* f) {
            lignes = f->Textes;
            titre = f->Caption();
            // isVisibleTo asks whether the panel would show within the form, so the answer doesn't
            // depend on the form itself being on screen.
            modifier = f->PanelNouveau->isVisibleTo(f);
            valider = f->BoutonValider->isEnabled();
            rangees = f->ListeSecondeSelection->RowCount();
            if (std::string(c.nom) == "zones")
                test::SauverImage(f, "choix-zones-superviseur");
            QTest::mouseClick(f->BoutonAnnuler, Qt::LeftButton);
        });
        EXPECT_FALSE(choisi) << "Cancel gives nothing";
        EXPECT_EQ(ElementSecondeSelectionChoisi(), 0u);
        EXPECT_EQ(lignes, c.lignes);
        // The grid has as many rows as there are texts, so no heading row is counted in the
        // picker.
        EXPECT_EQ(rangees, int(c.lignes.size()));
        EXPECT_EQ(titre, c.titre);
        EXPECT_EQ(modifier, c.modifier);
        EXPECT_TRUE(valider) << "row 1 is chosen at opening";
        // Releases the result before the next kind opens, so that an item left by one case can't
        // be read as the result of another.
        LibererTableSecondeSelection();
    }
}

TEST_F(ChoixReferencesOrientationEssai, AClickValidatesItsRow) {
    // Row 3 on screen is zones[2] here, hence the three zones required. The item given back is the
    // record's number, not the row.
    const auto zones = ReferencesRangees(ReferenceRangee::Zone);
    ASSERT_GE(zones.size(), 3u);
    EXPECT_TRUE(
        Choisir([] { return ChoisirZone(nullptr); }, [](TFicheSecondeSelection* f) { Cliquer(f, 3); }));
    EXPECT_EQ(ElementSecondeSelectionChoisi(), zones[2].Numero);
    LibererTableSecondeSelection();
    EXPECT_EQ(ElementSecondeSelectionChoisi(), 0u) << "released";
    // the cycles' item is the value itself; Enter validates the row chosen with the arrows
    EXPECT_TRUE(Choisir([] { return ChoisirCycleOrientation(nullptr); },
                        [](TFicheSecondeSelection* f) {
                            // The picker opens on row 1, so two Downs reach row 3; the cycles
                            // count from 0, which makes its value 2.
                            QTest::keyClick(f->ListeSecondeSelection, Qt::Key_Down);
                            QTest::keyClick(f->ListeSecondeSelection, Qt::Key_Down);
                            QTest::keyClick(f->ListeSecondeSelection, Qt::Key_Return);
                        }));
    EXPECT_EQ(ElementSecondeSelectionChoisi(), 2u);
    LibererTableSecondeSelection();
    // the stream types through the screens' port: the row chosen, from 1
    int rangee = -1;
    {
        // The block limits this responder to one opening; it is gone before the one that answers
        // with Escape is set up.
        test::Repondeur<TFicheSecondeSelection> r([](TFicheSecondeSelection* f) { Cliquer(f, 2); });
        QWidget ancre;
        rangee = OrientationEcrans.ChoisirGenreFiliere(&ancre, QRect(0, 0, 50, 16), 0);
    }
    EXPECT_EQ(rangee, 2);
    {
        test::Repondeur<TFicheSecondeSelection> r(
            [](TFicheSecondeSelection* f) { QTest::keyClick(f, Qt::Key_Escape); });
        QWidget ancre;
        // Since the port counts rows from 1, 0 is free to mean that nothing was chosen.
        EXPECT_EQ(OrientationEcrans.ChoisirGenreFiliere(&ancre, QRect(0, 0, 50, 16), 0), 0)
            << "Escape chooses nothing";
    }
}

// The guardians through the screens' port: "Autre" and the first guardian, the second once he has a
// name; any row validated gives its row and its text.
TEST_F(ChoixReferencesOrientationEssai, TheGuardiansOfAPupil) {
    ASSERT_TRUE(CreerClasse("4B"));
    // The pupil takes the class by its record number, read from the record the creation has just
    // left current; the class must therefore come first.
    ASSERT_TRUE(CreerEleve("PETIT", "JULES", StockageNumeroRecordCourant(UniteClasses().Table()), 39000));
    const uint32_t eleve = StockageNumeroRecordCourant(UniteEleves().Table());
    // One record holds both guardians. Only R[0] is filled here, R[1] staying as initialised, so
    // the picker shows two rows: "Autre", then MARC.
    Responsables r;
    ResponsablesInitialiserEnregistrement(r);
    r.R[0].Nom.Affecter("PETIT");
    r.R[0].Prenoms.Affecter("MARC");
    ASSERT_TRUE(CreerResponsables(r));
    const uint32_t responsables = StockageNumeroRecordCourant(UniteResponsables().Table());
    // ModifierResponsablesEleve is given no pupil and works on the current record, so the pupil is
    // made current first.
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    ASSERT_TRUE(ModifierResponsablesEleve(responsables, false));
    // The order of the cases matters: the last one writes the second guardian into the base, which
    // would give the earlier ones three rows instead of two.
    const struct {
        const char* nom;
        const char* second;
        int ligne;
        size_t lignes;
    } cas[] = {{"one guardian, the free row", nullptr, 1, 2},
               {"one guardian, him", nullptr, 2, 2},
               {"two, the second", "DURAND", 3, 3}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        if (c.second) {
            ASSERT_TRUE(StockageAllerAuRecord(UniteResponsables().Table(), responsables));
            // A copy of the current record is changed and written back whole, which keeps the
            // first guardian beside the new one.
            Responsables m = ResponsablesCourant();
            m.R[1].Nom.Affecter(c.second);
            ASSERT_TRUE(ModifierResponsables(m));
        }
        std::vector<std::string> textes;
        // A text no row carries, so the comparison below proves that the port wrote the chosen
        // row's text.
        std::string texte = "intact";
        int rangee = -1;
        {
            test::Repondeur<TFicheSecondeSelection> rep([&](TFicheSecondeSelection* f) {
                textes = f->Textes;
                Cliquer(f, c.ligne);
            });
            QWidget ancre;
            rangee = OrientationEcrans.ChoisirResponsableSuivi(&ancre, eleve, texte);
        }
        // Stops the test here when the count is wrong, since the lines below index the rows
        // directly; row 3, for instance, is textes[2].
        ASSERT_EQ(textes.size(), c.lignes);
        EXPECT_EQ(textes[0], TraduireCle("EcnSecondeSelectionAutre"));
        EXPECT_EQ(rangee, c.ligne);
        EXPECT_EQ(texte, textes[size_t(c.ligne - 1)]);
        EXPECT_NE(textes[1].find("PETIT"), std::string::npos);
        if (c.second) {
            EXPECT_NE(textes[2].find(c.second), std::string::npos);
        }
    }
}

TEST_F(ChoixReferencesOrientationEssai, ModifierNeedsTheListsRight) {
    ASSERT_TRUE(connexion.ConnecterSans({Droit::SBSaisieOrientation}));
    // Starts at true, so the check fails if the picker never opened.
    bool modifier = true;
    Choisir([] { return ChoisirZone(nullptr); },
            [&](TFicheSecondeSelection* f) {
                modifier = f->PanelNouveau->isVisibleTo(f);
                QTest::mouseClick(f->BoutonAnnuler, Qt::LeftButton);
            });
    EXPECT_FALSE(modifier);
}

// The editor opened from "Modifier": a taken label refused with its message and the entry kept, a
// zone an establishment lies in kept on Delete, a new zone created; the picker then ends cancelled.
TEST_F(ChoixReferencesOrientationEssai, TheZonesEditor) {
    ASSERT_TRUE(CreerReferenceRangee(ReferenceRangee::Zone, "ZONE NORD"));
    // Taken before any editing: zones[0] becomes the used zone, and the size is the reference for
    // the count at the end.
    const auto zones = ReferencesRangees(ReferenceRangee::Zone);
    ASSERT_GE(zones.size(), 2u);
    ASSERT_TRUE(EtablissementsAccueilCreer("", "LYCEE NORD", "59", "LILLE"));
    EtablissementAccueil e = EtablissementAccueilCourant();
    e.Zone = zones[0].Numero;
    ASSERT_TRUE(EtablissementsAccueilModifier(e));
    int champs = 0;
    // the taken label in other letter case
    std::vector<std::string> textes = {"zone nord", "ZONE RURALE"};
    // Set up before the picker's own responder, because the editor opens from inside the picker's
    // script, while that one is still at work.
    test::Repondeur<TFicheSecondeEdition> editeur([&](TFicheSecondeEdition* f) {
        TVyxStringList* l = f->ListeEdition->Liste;
        // the used zone, Delete
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, CentreLigneSeconde(l, 1));
        QTest::keyClick(l, Qt::Key_Delete);
        QApplication::processEvents();
        // the creation row: a taken label, then a new one
        QTimer saisie;
        // The entry field exists only once the click below has opened it, so a timer looks for it
        // and answers. The property marks a field already answered: a tick that comes before it
        // closes can't type the next label into it.
        QObject::connect(&saisie, &QTimer::timeout, [&] {
            TChampsSaisieSimple* champ = ChampSaisieSimple.data();
            if (!champ || !champ->isVisible() || champ->property("essaiRepondu").toBool() || textes.empty())
                return;
            champ->setProperty("essaiRepondu", true);
            ++champs;
            // Selects what the field holds, so the typed label replaces it instead of being added
            // to it.
            champ->selectAll();
            QTest::keyClicks(champ, win::ToQString(textes.front()));
            // Removed before Return is sent, so that a tick during the validation would already
            // find the next label.
            textes.erase(textes.begin());
            QTest::keyClick(champ, Qt::Key_Return);
        });
        saisie.start(5);
        vcl::TRect r;
        // Grid row 0 is asked for directly: the creation row lies among the fixed rows, which
        // CentreLigneSeconde skips.
        l->RectangleCellule(0, 0, r);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {},
                          QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
        QApplication::processEvents();
        test::SauverImage(f, "edition-zones-superviseur");
        QTest::mouseClick(f->BtnQuitter, Qt::LeftButton);
    });
    bool vu = false;
    const bool choisi = Choisir([] { return ChoisirZone(nullptr); },
                                [&](TFicheSecondeSelection* f) {
                                    vu = true;
                                    QTest::mouseClick(f->PanelNouveau, Qt::LeftButton);
                                });
    EXPECT_TRUE(vu);
    EXPECT_FALSE(choisi) << "the user chooses again after editing";
    // Two separate fields were answered: the refused label left the user an entry to correct, and
    // the second label went into it.
    EXPECT_EQ(champs, 2);
    // The exact list, in order: the deletion refused, then the taken label. Creating the new zone
    // adds no message.
    EXPECT_EQ(messages,
              (std::vector<std::string>{TraduireCle("EcnLstSelectionSuppressionImpossibleLibelleOr"),
                                        TraduireCle("EcnLstSelectionLibelleDejaDansListe")}));
    const auto apres = Libelles(ReferencesRangees(ReferenceRangee::Zone));
    // One more than before: the creation counted, and the refused deletion took nothing away.
    EXPECT_EQ(apres.size(), zones.size() + 1);
    EXPECT_EQ(apres.back(), "ZONE RURALE");
    EXPECT_EQ(apres.front(), zones[0].Libelle) << "the used zone stays";
}

// Moving up in the editor swaps the two rows alone, whatever the gaps between the ranks; the
// picker opened again shows the new order.
TEST_F(ChoixReferencesOrientationEssai, MovingAZoneUpAcrossRankGaps) {
    // ranks 1, 5, 6, 7 as deletions leave them
    auto zones = ReferencesRangees(ReferenceRangee::Zone);
    ASSERT_GE(zones.size(), 4u);
    const uint32_t rangs[] = {1, 5, 6, 7};
    // The ranks rise with the present order, so the order itself doesn't change. Zones beyond the
    // fourth get 10 + i, the fifth 14, which keeps them after rank 7. ZonesDefinirRang works on
    // the current record, hence the move to it first.
    for (size_t i = 0; i < zones.size(); ++i) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteZones().Table(), zones[i].Numero));
        ASSERT_TRUE(ZonesDefinirRang(i < 4 ? rangs[i] : uint32_t(10 + i)));
    }
    const auto avant = Libelles(ReferencesRangees(ReferenceRangee::Zone));
    test::Repondeur<TFicheSecondeEdition> editeur([&](TFicheSecondeEdition* f) {
        TVyxStringList* l = f->ListeEdition->Liste;
        // Row 4 holds rank 7; moved up once, it must take the place of row 3, which holds rank 6.
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, CentreLigneSeconde(l, 4));
        QTest::mouseClick(f->BtnUp, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(l->NombreLignesSelectionnees(), 1);
        EXPECT_EQ(l->LigneSelectionnee(1), 3) << "the moved row chosen at its new place";
        QTest::mouseClick(f->BtnQuitter, Qt::LeftButton);
    });
    Choisir([] { return ChoisirZone(nullptr); },
            [](TFicheSecondeSelection* f) { QTest::mouseClick(f->PanelNouveau, Qt::LeftButton); });
    std::vector<std::string> attendu = avant;
    // Rows 3 and 4 are indexes 2 and 3; the other rows must stay as they were.
    std::swap(attendu[2], attendu[3]);
    std::vector<std::string> vus;
    Choisir([] { return ChoisirZone(nullptr); },
            [&](TFicheSecondeSelection* f) {
                vus = f->Textes;
                QTest::mouseClick(f->BoutonAnnuler, Qt::LeftButton);
            });
    EXPECT_EQ(vus, attendu);
}

TEST_F(ChoixReferencesOrientationEssai, TheRowsCountedBetweenEightAndTwelve) {
    // Thirty sectors exceed the twelve rows the list may show, and so need the scroll bar; the
    // three cycles stay under the minimum of eight.
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(CreerReferenceRangee(ReferenceRangee::Secteur, "SECTEUR " + std::to_string(i)));
    const struct {
        const char* nom;
        std::function<bool()> ouvrir;
        int visibles;
        bool ascenseur;
    } cas[] = {
        {"30 sectors and more", [] { return ChoisirSecteurDActivite(nullptr); }, 12, true},
        {"3 cycles", [] { return ChoisirCycleOrientation(nullptr); }, 8, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        int hauteur = 0, ligne = 0;
        bool ascenseur = !c.ascenseur;
        Choisir(c.ouvrir, [&](TFicheSecondeSelection* f) {
            TVyxStringList* l = f->ListeSecondeSelection;
            hauteur = l->height();
            // The step from one row to the next is its height plus the line drawn between rows.
            ligne = l->DefaultRowHeight() + l->ListLineWidth();
            ascenseur = l->verticalScrollBar()->isVisible();
            QTest::mouseClick(f->BoutonAnnuler, Qt::LeftButton);
        });
        // The division drops the remainder, so both checks together ask for exactly that number of
        // whole rows. With a step of 17, heights from 204 to 220 count as 12 rows, and 221 as 13.
        EXPECT_GE(hauteur / ligne, c.visibles);
        EXPECT_LT(hauteur / ligne, c.visibles + 1);
        EXPECT_EQ(ascenseur, c.ascenseur);
    }
}

} // namespace
