// The notebook listing of one week over the fixture timetable (week 1 from Monday 31 August 2026, the
// year from Tuesday 1 September; week 3 is Monday 14 September): the lines of a class, a teacher and
// a group as a table of cases (the year's first day, two courses a day under one marker, a cancelled
// course, a study course, a replacement, a public holiday, several teachers), and the texts of an
// entry: its content with its tab, its work's due dates each once, its work lines.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <string>
#include <vector>

#include "AnneeParametresEssai.h"
#include "Artefacts.h"
#include "admin/parameters/ReglesAnnee.h"
#include "controls/EtatFenetre.h"
#include "homework/AffCahierTexte.h"
#include "platform/windows/CodePages.h"
#include "objectdb/Traduction.h"
#include "tables/EssaiCours.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/ListeCoursCahier.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"

namespace tvl {
namespace {

using Q = essai::Quinzaine;

class ListeCoursCahier : public essai::EssaiEmploiDuTemps {
protected:
    void SetUp() override {
        EssaiEmploiDuTemps::SetUp();
        essai::DonnerAnneeAuxParametres(quinzaine);
    }
    void TearDown() override {
        FinaliserListeCoursCahier();
        EssaiEmploiDuTemps::TearDown();
    }
    static bool Ouvre(double date) { return EstJourOuvreAnnee(true, date); }
    // The lines of the resource's week, each as "day" or "hours|subject|teachers|class or group|
    // content|to learn|to do".
    static std::vector<std::string> Lignes(int genre, uint32_t ressource, int32_t semaine) {
        DefinirSemaineListeCoursCahier(essai::Semaines({semaine}));
        ListeCoursCahierConstruire(genre, ressource, Ouvre);
        std::vector<std::string> v;
        for (const LigneListeCoursCahier& l : ListeCoursCahierLignes()) {
            if (l.Jour) v.push_back(ListeCoursCahierLibelleJour(l));
            else
                v.push_back(ListeCoursCahierLibelleHoraire(l) + "|" + ListeCoursCahierLibelleMatiere(l) + "|" +
                            ListeCoursCahierLibelleProfesseurs(l) + "|" + ListeCoursCahierLibelleClasseGroupe(l) + "|" +
                            ListeCoursCahierContenu(l) + "|" + ListeCoursCahierDatesAApprendre(l) + "|" + ListeCoursCahierDatesAFaire(l));
        }
        ListeCoursCahierLiberer();
        return v;
    }
    static std::string Heures(const char* de, const char* a) {
        return TraduireCle("EcnListeCoursCahierDe") + " " + de + " " + TraduireCle("EcnListeCoursCahierA") + " " + a;
    }
    static std::string Jour(const char* texte) { return TraduireCle("EcnListeCoursCahierLe") + " " + texte; }
};

TEST_F(ListeCoursCahier, LignesDeLaSemaine) {
    // the Tuesday maths of week 3 has its entry; its work: two to do due the same day, one to learn
    ASSERT_TRUE(CreerCahierDeTexte("Pythagore", e.mardi, essai::Semaines({3})));
    const uint32_t cahier = CahierDeTexteNumeroCourant();
    ASSERT_TRUE(ModifierContenuCahierDeTexte(CreerTexteChaine("Le triangle\trectangle")));
    ASSERT_TRUE(CreerTravailAFaire("Th\xE9or\xE8me", kTravailAApprendre, cahier, Q::Jour(22)));
    ASSERT_TRUE(CreerTravailAFaire("Exercice 3", kTravailAFaire, cahier, Q::Jour(18)));
    ASSERT_TRUE(CreerTravailAFaire("R\xE9" "daction", kTravailAFaire, cahier, Q::Jour(18)));
    // the Latin taught by two teachers, its group holding pupils of both classes
    ASSERT_TRUE(CreerRelationCoursProfesseur(e.vendrediLatin, e.leroy));
    const std::string latin = Heures("08h00", "10h00") + "|LATIN|LEROY, MARTIN|LATIN|||";

    struct Cas {
        const char* Nom;
        int Genre;
        uint32_t Ressource;
        int32_t Semaine;
        std::vector<std::string> Attendues;
    };
    const Cas cas[] = {
        // Monday 31 August is before the year: its French has no line, the week starts on the 1st
        {"5B, week 1 before the year", kListeCahierClasse, e.cinquieme, 1,
         {Jour("mercredi 2 septembre 2026"), Heures("08h00", "09h00") + "|MATHS|DUPONT|5B|||", Jour("vendredi 4 septembre 2026"), latin}},
        // the class's courses with those of its pupils' groups; the Thursday maths is cancelled
        {"6A, week 3", kListeCahierClasse, e.sixieme, 3,
         {Jour("lundi 14 septembre 2026"), Heures("09h00", "10h00") + "|FRANCAIS|LEROY|6A|||",
          Jour("mardi 15 septembre 2026"), Heures("09h00", "10h00") + "|MATHS|DUPONT|6A|Le triangle rectangle|22/09/2026|18/09/2026",
          Jour("mercredi 16 septembre 2026"), Heures("09h00", "10h00") + "|MATHS|DUPONT|G1|||",
          Jour("vendredi 18 septembre 2026"), latin}},
        // two courses on Wednesday under one marker, the marker first
        {"DUPONT, week 3", kListeCahierProfesseur, e.dupont, 3,
         {Jour("mardi 15 septembre 2026"), Heures("09h00", "10h00") + "|MATHS|DUPONT|6A|Le triangle rectangle|22/09/2026|18/09/2026",
          Jour("mercredi 16 septembre 2026"), Heures("08h00", "09h00") + "|MATHS|DUPONT|5B|||",
          Heures("09h00", "10h00") + "|MATHS|DUPONT|G1|||"}},
        // the Tuesday maths replaced by French from 8h to 11h, the replacement listed
        {"6A, week 4", kListeCahierClasse, e.sixieme, 4,
         {Jour("lundi 21 septembre 2026"), Heures("09h00", "10h00") + "|FRANCAIS|LEROY|6A|||",
          Jour("mardi 22 septembre 2026"), Heures("08h00", "11h00") + "|FRANCAIS|LEROY|6A|||",
          Jour("mercredi 23 septembre 2026"), Heures("09h00", "10h00") + "|MATHS|DUPONT|G1|||",
          Jour("jeudi 24 septembre 2026"), Heures("08h00", "09h00") + "|MATHS|DUPONT|6A|||",
          Jour("vendredi 25 septembre 2026"), latin}},
        // the cancelled Wednesday maths and the study course at its place leave no line
        {"5B, week 5", kListeCahierClasse, e.cinquieme, 5,
         {Jour("lundi 28 septembre 2026"), Heures("08h00", "09h00") + "|FRANCAIS|LEROY|5B|||", Jour("vendredi 2 octobre 2026"), latin}},
        {"LATIN, week 3", kListeCahierGroupe, e.latin, 3, {Jour("vendredi 18 septembre 2026"), latin}},
        // Friday 16 October is a public holiday
        {"LATIN, week 7", kListeCahierGroupe, e.latin, 7, {}},
        {"no resource", kListeCahierClasse, 0, 3, {}},
    };
    for (const Cas& c : cas) EXPECT_EQ(Lignes(c.Genre, c.Ressource, c.Semaine), c.Attendues) << c.Nom;
}

TEST_F(ListeCoursCahier, TravauxEtBornesDeLaSemaine) {
    ASSERT_TRUE(CreerCahierDeTexte("Pythagore", e.mardi, essai::Semaines({3})));
    const uint32_t cahier = CahierDeTexteNumeroCourant();
    ASSERT_TRUE(CreerTravailAFaire("Th\xE9or\xE8me", kTravailAApprendre, cahier, Q::Jour(22)));
    ASSERT_TRUE(CreerTravailAFaire("R\xE9" "daction", kTravailAFaire, cahier, Q::Jour(18)));
    ASSERT_TRUE(CreerTravailAFaire("Exercice 3", kTravailAFaire, cahier, Q::Jour(18)));
    DefinirSemaineListeCoursCahier(essai::Semaines({3}));
    ListeCoursCahierConstruire(kListeCahierProfesseur, e.dupont, Ouvre);
    const std::vector<LigneListeCoursCahier> lignes = ListeCoursCahierLignes();
    ListeCoursCahierLiberer();
    ASSERT_GE(lignes.size(), 2u);
    const LigneListeCoursCahier& mardi = lignes[1];
    EXPECT_EQ(mardi.Cahier, cahier);
    const std::string pourLe = TraduireCle("EcnAffCahierTexteListeTitrePourle") + " ";
    EXPECT_EQ(ListeCoursCahierTravauxAFaire(mardi), pourLe + "18/09/2026 - Exercice 3\r\n" + pourLe + "18/09/2026 - R\xE9" "daction");
    EXPECT_EQ(ListeCoursCahierTravauxAApprendre(mardi), pourLe + "22/09/2026 - Th\xE9or\xE8me");
    // a line without entry has no text at all
    EXPECT_EQ(ListeCoursCahierTravauxAFaire(lignes.back()), "");

    double premier = 0, dernier = 0;
    ListeCoursCahierDatesSemaines(essai::Semaines({1}), premier, dernier);
    EXPECT_EQ(premier, Q::Jour(1));
    EXPECT_EQ(dernier, Q::Jour(6));
    ListeCoursCahierDatesSemaines(essai::Semaines({3, 4}), premier, dernier);
    EXPECT_EQ(premier, Q::Jour(14));
    EXPECT_EQ(dernier, Q::Jour(27));
    // an empty week lists nothing
    ListeCoursCahierDatesSemaines(TypeDomaineHebdomadaire{}, premier, dernier);
    EXPECT_GT(premier, dernier);
}

// The weekly view of the one class selected: the day markers spanning the row, the entry's content
// and work in their columns; the next week's button moves the listing week and refills the view.
TEST_F(ListeCoursCahier, VueHebdomadaire) {
    ASSERT_TRUE(CreerCahierDeTexte("Pythagore", e.mardi, essai::Semaines({3})));
    const uint32_t cahier = CahierDeTexteNumeroCourant();
    ASSERT_TRUE(ModifierContenuCahierDeTexte(CreerTexteChaine("Le triangle")));
    ASSERT_TRUE(CreerTravailAFaire("Exercice 3", kTravailAFaire, cahier, Q::Jour(18)));
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{e.sixieme});
    DefinirSemaineListeCoursCahier(essai::Semaines({3}));
    QWidget hote;
    hote.resize(900, 400);
    TFicheCahierTexte vue(&hote);
    vue.Genre = kListeCahierClasse;
    vue.Disposer();
    hote.show();
    vue.Remplir();
    const auto texte = [&vue](int r, int c) {
        const QTableWidgetItem* i = vue.ListeCours->item(r, c);
        return i ? i->text().toStdString() : std::string();
    };
    const auto u = [](const std::string& ansi) { return win::ToQString(ansi).toStdString(); };
    ASSERT_EQ(vue.ListeCours->rowCount(), 8);
    EXPECT_EQ(texte(2, 0), u(Jour("mardi 15 septembre 2026")));
    EXPECT_EQ(vue.ListeCours->columnSpan(2, 0), 7);
    EXPECT_EQ(texte(3, 1), "MATHS");
    EXPECT_EQ(texte(3, 4), "Le triangle");
    EXPECT_EQ(texte(3, 6), u(TraduireCle("EcnAffCahierTexteListeTitrePourle")) + " 18/09/2026 - Exercice 3");
    EXPECT_NE(vue.LabelTitre->text().toStdString().find("6A"), std::string::npos);
    hote.grab().save(essai::DossierArtefacts() + "/vue-cahier-texte-classe-semaine3.png");
    QTest::mouseClick(vue.BtnSemaineSuivante, Qt::LeftButton);
    EXPECT_EQ(TMethodesDomaine::PremiereSemaine(SemaineListeCoursCahier()), 4);
    ASSERT_EQ(vue.ListeCours->rowCount(), 10);
    EXPECT_EQ(texte(2, 0), u(Jour("mardi 22 septembre 2026")));
    // the view wrote nothing: the entry is as it was
    EXPECT_EQ(CahierDeTexteListerTravaux(cahier).size(), 1u);
    // two classes selected: nothing listed, the title asks for one
    SelectionRessources[kVueRessourceClasses].Definir(std::vector<uint32_t>{e.sixieme, e.cinquieme});
    vue.Remplir();
    EXPECT_EQ(vue.ListeCours->rowCount(), 0);
    EXPECT_EQ(vue.LabelTitre->text().toStdString(), u(TraduireCle("EcnAffCahierTexteSelectionnezUn")));
    SelectionRessources.Reinitialiser();
}

} // namespace
} // namespace tvl
