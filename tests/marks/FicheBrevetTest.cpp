// The national-exam sheet on the small school of the averages: its rows in the exam's order, the
// counted ones before those for information, its totals those of the exam points, the two rounding
// kinds, a switch to another pupil giving what a full build gives, the class's sheet, the rights and
// the subject the pupil does not follow; then its texts over a table of rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "EcoleMoyennes.h"
#include "GardeCrochet.h"
#include "foundation/DateHeure.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/notes/TvlAffFicheBrevet2008.h"
#include "tables/notes/TvlAppreciationAnnuelle.h"
#include "tables/notes/TvlExamenScolaire.h"
#include "tables/notes/TvlRelationExamenScolaireMetaMatiere.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/services/ServicesParcours.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/structure/TvlRelationPeriodeClasse.h"
#include "tables/notes/MoyennesEleves.h"

using namespace tvl;
using essai::EmN;

namespace {

// "12,50" with the user's separator.
std::string FbTexte(const char* texte) {
    std::string t(texte);
    for (char& c : t)
        if (c == ',') c = Reglages().SeparateurDecimal;
    return t;
}

class FicheBrevetEcole : public essai::EcoleDesMoyennes {
protected:
    essai::GardeCrochet<AdministrationPourDonnees> administration_{AdministrationDonnees};
    TypeFicheBrevet fiche;
    uint32_t examen = 0, metaSansService = 0;

    void SetUp() override {
        essai::EcoleDesMoyennes::SetUp();
        ASSERT_NO_FATAL_FAILURE(DonnerExamenAA());
        examen = EleveCourant().ExamenScolaire;
        // A subject of the exam no service of the class teaches.
        ASSERT_TRUE(MetaMatieresCreer("HIS", "HISTOIRE", 1));
        metaSansService = NumeroCourant(UniteMetaMatieres());
        ASSERT_TRUE(CreerRelationExamenMetaMatiere(metaSansService, examen, 4, "121", kNoteUn, false, false));
        // Both flags: not on the sheet.
        ASSERT_TRUE(MetaMatieresCreer("B2I", "B2I", 1));
        ASSERT_TRUE(CreerRelationExamenMetaMatiere(NumeroCourant(UniteMetaMatieres()), examen, 5, "114", kNoteUn, true, true));
        FicheBrevetCourante = &fiche;
    }
    void TearDown() override {
        FicheBrevetLibererTable();
        FicheBrevetCourante = nullptr;
        essai::EcoleDesMoyennes::TearDown();
    }
    std::vector<uint32_t> MetasAffichees() {
        std::vector<uint32_t> m;
        for (int32_t i = 1; FicheBrevetAllerALaPosition(i); ++i) m.push_back(FicheBrevetLigneCourante()->MetaMatiere);
        return m;
    }
    void Points(uint32_t eleve, TNoteCumul& points, TNoteCumul& maximum) {
        SurEnregistrement(UniteEleves(), eleve, [&] { CalculerPointsExamenEleve(points, maximum); });
    }
};

// French (coefficient 2) 13.00 -> 26.00, maths optional at 12.50 -> + 2.50, history without marks:
// nothing but 20 more to the maximum; Latin for information, last. 28.50 out of 60.
TEST_F(FicheBrevetEcole, LignesTotauxEtPointsDeLExamen) {
    ConstruireFicheBrevet(0, A, false);
    ASSERT_TRUE(fiche.TableConstruite);
    EXPECT_EQ(fiche.Eleve, A);
    EXPECT_EQ(fiche.Classe, classe);
    EXPECT_EQ(fiche.Serie, examen);
    EXPECT_EQ(MetasAffichees(), (std::vector<uint32_t>{metaFR, metaMA, metaSansService, metaLAT}));
    EXPECT_EQ(FicheBrevetNombreIndicatifs(), 1);
    ASSERT_TRUE(FicheBrevetAllerAuPremierIndicatif());
    EXPECT_EQ(FicheBrevetLigneCourante()->MetaMatiere, metaLAT);
    EXPECT_FALSE(FicheBrevetAllerALIndicatif(2));
    EXPECT_FALSE(FicheBrevetAllerALIndicatif(0));

    TNoteCumul points = 0, maximum = 0;
    Points(A, points, maximum);
    EXPECT_EQ(fiche.Points, points) << "the sheet's total is the exam points'";
    EXPECT_EQ(fiche.Maximum, maximum);
    EXPECT_EQ(FicheBrevetTexteTotal(fiche), FbTexte("28,5/60"));

    ASSERT_TRUE(FicheBrevetAllerALaPosition(1));
    EXPECT_EQ(FicheBrevetTexteMoyenneEleve(fiche), FbTexte("12,96"));
    EXPECT_EQ(FicheBrevetTextePoints(fiche), FbTexte("26,00"));
    EXPECT_EQ(FicheBrevetTexteBareme(fiche), "/40");
    ASSERT_TRUE(FicheBrevetAllerALaPosition(2));
    EXPECT_EQ(FicheBrevetTextePoints(fiche), FbTexte("12,50"));
    EXPECT_EQ(FicheBrevetTexteBonus(fiche, true), FbTexte("(+ 2,50)"));
    ASSERT_TRUE(FicheBrevetAllerALaPosition(3));
    EXPECT_EQ(FicheBrevetLibelleMatiere(fiche), "* HISTOIRE") << "a subject no service of his class teaches";
    EXPECT_EQ(FicheBrevetLigneCourante()->SansService, 1);
    EXPECT_EQ(fiche.MatiereSansService, 1);
    EXPECT_EQ(FicheBrevetTextePoints(fiche), "");
    ASSERT_TRUE(FicheBrevetAllerALaPosition(1));
    EXPECT_EQ(FicheBrevetLibelleMatiere(fiche), "Ref0");
}

// The same average rounded up to the half point (13.00) or to the point (13.00 for French 12.96,
// 13.00 for maths 12.33): the points follow the base's kind, as the exam points do.
TEST_F(FicheBrevetEcole, GenresDArrondi) {
    struct Cas {
        uint8_t Genre;
        const char* Maths;
        const char* Total;
    } cas[] = {{1, "12,50", "28,5/60"}, {2, "13,00", "29/60"}};
    for (const Cas& c : cas) {
        AdministrationDonnees.GenreArrondiPointsExamen = [g = c.Genre] { return g; };
        ConstruireFicheBrevet(0, A, false);
        ASSERT_TRUE(FicheBrevetAllerALaPosition(2));
        EXPECT_EQ(FicheBrevetTextePoints(fiche), FbTexte(c.Maths)) << int(c.Genre);
        EXPECT_EQ(FicheBrevetTexteMoyenneEleve(fiche), FbTexte("12,33")) << "the average itself is not rounded again";
        EXPECT_EQ(FicheBrevetTexteTotal(fiche), FbTexte(c.Total)) << int(c.Genre);
        TNoteCumul points = 0, maximum = 0;
        Points(A, points, maximum);
        EXPECT_EQ(fiche.Points, points) << int(c.Genre);
    }
}

// The class rounds its year averages to the nearest point: maths 12.33 becomes 12.00 before the
// exam's half point, and adds 2.00. The sheet, the exam points and the marks the ministry's file
// writes (NoteExamenEleveMetaMatiere) round alike.
TEST_F(FicheBrevetEcole, ArrondiDeLaClasseAvantCeluiDeLExamen) {
    ASSERT_TRUE(RelationsPeriodeClasseTrouver(classe, 0));
    ASSERT_TRUE(ModifierArrondiRelationPeriodeClasse(5));
    ConstruireFicheBrevet(0, A, false);
    ASSERT_TRUE(FicheBrevetAllerALaPosition(2));
    EXPECT_EQ(FicheBrevetTexteMoyenneEleve(fiche), FbTexte("12,00"));
    EXPECT_EQ(FicheBrevetTexteBonus(fiche, true), FbTexte("(+ 2,00)"));
    EXPECT_EQ(FicheBrevetTexteTotal(fiche), FbTexte("28/60"));
    TNoteCumul points = 0, maximum = 0;
    Points(A, points, maximum);
    EXPECT_EQ(fiche.Points, points);
    TNote fichier = 0;
    SurEnregistrement(UniteEleves(), A, [&] { NoteExamenEleveMetaMatiere(metaMA, fichier, classe); });
    EXPECT_EQ(fichier, fiche.Lignes[1].NotePoints) << "the file's mark is the sheet's";
}

// A switch from A to B, of the same exam, gives B's sheet as a full build does, whatever his level;
// back to the class's sheet the pupil values go and the class averages stay.
TEST_F(FicheBrevetEcole, ChangementDEleveEtFicheDeClasse) {
    SurEnregistrement(UniteEleves(), B, [&] { ASSERT_TRUE(ModifierChampEleve(ChampEleve::ExamenScolaire, examen)); });
    ConstruireFicheBrevet(0, B, false);
    const std::vector<LigneFicheBrevet> complete = fiche.Lignes;
    const TNoteCumul points = fiche.Points, maximum = fiche.Maximum;
    ASSERT_TRUE(NoteEstNumerique(complete[0].MoyenneEleve)) << "outside 3EME too, the averages are filled";

    ConstruireFicheBrevet(0, A, false);
    FicheBrevetChangerEleve(B);
    EXPECT_EQ(fiche.Eleve, B);
    ASSERT_EQ(fiche.Lignes.size(), complete.size());
    for (size_t i = 0; i < complete.size(); ++i) {
        EXPECT_EQ(fiche.Lignes[i].MoyenneEleve, complete[i].MoyenneEleve) << i;
        EXPECT_EQ(fiche.Lignes[i].NotePoints, complete[i].NotePoints) << i;
    }
    EXPECT_EQ(fiche.Points, points);
    EXPECT_EQ(fiche.Maximum, maximum);

    const TNote classeFR = fiche.Lignes[0].MoyenneClasse;
    ASSERT_TRUE(NoteEstNumerique(classeFR));
    FicheBrevetViderEleve(fiche);
    EXPECT_EQ(fiche.Eleve, 0u);
    EXPECT_EQ(fiche.Points, 0u);
    EXPECT_EQ(fiche.Lignes[0].MoyenneEleve, kNoteSansValeur);
    EXPECT_EQ(fiche.Lignes[0].MoyenneClasse, classeFR);

    // The class's sheet: its exam's rows, its averages, nothing of a pupil and nothing to change.
    ASSERT_TRUE(SurEnregistrement(UniteClasses(), classe, [&] { return ModifierExamenScolaireClasse(examen); }));
    ConstruireFicheBrevet(classe, 0, false);
    EXPECT_EQ(MetasAffichees(), (std::vector<uint32_t>{metaFR, metaMA, metaSansService, metaLAT}));
    EXPECT_EQ(fiche.Lignes[0].MoyenneClasse, classeFR);
    EXPECT_EQ(fiche.Lignes[0].MoyenneEleve, kNoteSansValeur);
    EXPECT_EQ(fiche.NombreLignesAvis, 3);
    EXPECT_EQ(FicheBrevetTexteTotal(fiche), "0/0");
}

// A pupil without exam builds nothing and leaves the sheet as it was.
TEST_F(FicheBrevetEcole, EleveSansExamen) {
    ConstruireFicheBrevet(0, A, false);
    ConstruireFicheBrevet(0, C, false);
    EXPECT_EQ(fiche.Eleve, A);
    FicheBrevetChangerEleve(C);
    EXPECT_EQ(fiche.Eleve, A);
    EXPECT_EQ(FicheBrevetNombreLignes(), 4);
}

// The sheet may be changed only for a pupil of a 3EME class, in modification mode; a row by the
// right given outside teacher mode. The appraisals of level 3EME are read, the head's one too.
TEST_F(FicheBrevetEcole, DroitsEtAppreciations) {
    fiche.Droits.ModeModification = true;
    fiche.Droits.ModifFichesBrevets = true;
    const uint32_t troisieme = NiveauDeQuatriemeOuTroisieme(1);
    ASSERT_EQ(LireNiveauClasse(classe), troisieme) << "3A is of level 3EME";
    ASSERT_TRUE(AppreciationsAnnuellesCreer(A, metaFR, troisieme, FR, "Bon travail"));
    ASSERT_TRUE(AppreciationsAnnuellesCreer(A, 0, troisieme, 0, "Admis"));
    fiche.Decouper = [](const std::string& t, bool avis) {
        return avis ? std::vector<std::string>{t} : std::vector<std::string>{"Bon", "travail", "!"};
    };
    ConstruireFicheBrevet(0, A, false);
    EXPECT_EQ(fiche.NiveauModifiable, 2);
    ASSERT_TRUE(FicheBrevetAllerALaPosition(1));
    EXPECT_EQ(FicheBrevetLigneCourante()->NombreLignes, 3);
    EXPECT_EQ(FicheBrevetTexteAppreciation(fiche, 2), "travail");
    EXPECT_EQ(FicheBrevetTexteAppreciation(fiche, 0), "Bon travail");
    EXPECT_EQ(FicheBrevetTexteAvisChef(fiche, 1), "Admis");
    EXPECT_EQ(FicheBrevetTexteAvisChef(fiche, 0), "Admis");
    EXPECT_EQ(fiche.NombreLignesAvis, 3);
    ASSERT_TRUE(FicheBrevetAllerALaPosition(2));
    EXPECT_EQ(FicheBrevetLigneCourante()->NombreLignes, 2) << "no appraisal: two lines";
    EXPECT_EQ(FicheBrevetTexteAppreciation(fiche, 0), "");
    // Printed, the whole text is one line.
    ConstruireFicheBrevet(0, A, true);
    EXPECT_EQ(fiche.Lignes[0].LignesAppreciation, (std::vector<std::string>{"Bon travail"}));

    // In another level nothing of the sheet may change; out of modification mode neither.
    ASSERT_TRUE(NiveauxCreer("4EME", true));
    const uint32_t quatrieme = NumeroCourant(UniteNiveaux());
    ASSERT_TRUE(SurEnregistrement(UniteClasses(), classe, [&] { return ModifierNiveauClasse(quatrieme); }));
    ConstruireFicheBrevet(0, A, false);
    EXPECT_EQ(fiche.NiveauModifiable, 0) << "3A now of level 4EME";
    ASSERT_TRUE(SurEnregistrement(UniteClasses(), classe, [&] { return ModifierNiveauClasse(troisieme); }));
    fiche.Droits.ModeModification = false;
    fiche.Droits.ModifFichesBrevets = false;
    ConstruireFicheBrevet(0, A, false);
    EXPECT_EQ(fiche.NiveauModifiable, 0);
    EXPECT_EQ(fiche.Lignes[0].Modifiable, 0);
}

// Who follows and who teaches a subject in the class: Latin is given to the group LATIN of A and B
// by P2, French to the whole class by P1. In teacher mode a row is the subject's teachers' to write.
TEST_F(FicheBrevetEcole, ServicesEtProfesseursDUneMatiere) {
    struct Cas {
        uint32_t Eleve;
        uint32_t Meta;
        uint32_t Service;
        uint32_t Professeur;
        bool Enseigne;
    } cas[] = {
        {A, metaLAT, LAT, p2, true}, {A, metaLAT, LAT, p1, false}, {C, metaLAT, 0, p2, false},
        {C, metaFR, FR, p1, true},   {A, metaSansService, 0, p1, false},
    };
    for (const Cas& c : cas) {
        uint32_t service = 1;
        SurEnregistrement(UniteEleves(), c.Eleve, [&] { service = ServiceDeMetaMatiereEleve(c.Meta); });
        EXPECT_EQ(service, c.Service) << c.Eleve << " " << c.Meta;
        EXPECT_EQ(ProfesseurEnseigneMetaMatiereEleve(c.Professeur, c.Meta, c.Eleve, classe), c.Enseigne) << c.Eleve << " " << c.Meta;
    }
    fiche.Droits.ModeModification = true;
    fiche.Droits.Professeur = p2;
    ConstruireFicheBrevet(0, A, false);
    ASSERT_TRUE(FicheBrevetAllerAuPremierIndicatif());
    EXPECT_EQ(FicheBrevetLigneCourante()->Modifiable, 2) << "Latin, his";
    EXPECT_EQ(fiche.Lignes[0].Modifiable, 0) << "French, P1's";
    fiche.Droits.SaisieAppreciationsBrevet = true;
    ConstruireFicheBrevet(0, A, false);
    EXPECT_EQ(fiche.Lignes[0].Modifiable, 2) << "with the right to write every subject's";
}

// Writing an appraisal: made with the pupil's service, 200 characters kept as 150 (the head's as
// 90), emptied it goes and the row shrinks back to two lines; a subject without a service refuses.
TEST_F(FicheBrevetEcole, EcritureDesAppreciations) {
    const uint32_t troisieme = NiveauDeQuatriemeOuTroisieme(1);
    ASSERT_NE(troisieme, 0u);
    // lines of 100 characters
    fiche.Decouper = [](const std::string& t, bool) {
        std::vector<std::string> lignes;
        for (size_t i = 0; i < t.size(); i += 100) lignes.push_back(t.substr(i, 100));
        return lignes;
    };
    ConstruireFicheBrevet(0, A, false);
    const std::string longue(200, 'x');
    ASSERT_TRUE(FicheBrevetAllerALaPosition(2));
    ASSERT_TRUE(FicheBrevetEcrireAppreciation(longue));
    EXPECT_EQ(FicheBrevetTexteAppreciation(fiche, 0), std::string(150, 'x'));
    EXPECT_EQ(FicheBrevetLigneCourante()->NombreLignes, 2);
    const std::optional<AppreciationAnnuelle> a = LireEnregistrement<AppreciationAnnuelle>(FicheBrevetLigneCourante()->Appreciation);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->Service, MA);
    EXPECT_EQ(a->Niveau, troisieme);
    ASSERT_TRUE(FicheBrevetEcrireAppreciation(""));
    EXPECT_EQ(FicheBrevetLigneCourante()->Appreciation, 0u);
    ASSERT_TRUE(FicheBrevetAllerALaPosition(3));
    EXPECT_FALSE(FicheBrevetEcrireAppreciation("Rien")) << "no service in the subject";
    EXPECT_EQ(FicheBrevetLigneCourante()->Appreciation, 0u);
    ASSERT_TRUE(FicheBrevetEcrireAvisChef(longue));
    EXPECT_EQ(FicheBrevetTexteAvisChef(fiche, 0), std::string(90, 'x'));
    // Read again from the tables.
    ConstruireFicheBrevet(0, A, false);
    EXPECT_EQ(FicheBrevetTexteAvisChef(fiche, 0), std::string(90, 'x'));
    EXPECT_EQ(fiche.Lignes[1].Appreciation, 0u);
}

// The A2, B2I and opinion values of a set of pupils: one bit per value held.
TEST_F(FicheBrevetEcole, EtatsDesEleves) {
    SurEnregistrement(UniteEleves(), A, [&] {
        ASSERT_TRUE(AffecterEvaluationB2IEleveCourant(1));
        ASSERT_TRUE(AffecterAvisBrevetEleveCourant(2));
    });
    SurEnregistrement(UniteEleves(), B, [&] { ASSERT_TRUE(AffecterEvaluationB2IEleveCourant(2)); });
    ConstruireFicheBrevet(0, A, false);
    EXPECT_EQ(fiche.EtatsB2i, BitEtatBrevet(1));
    EXPECT_EQ(fiche.Avis, BitEtatBrevet(2));
    LongSet s;
    LongSetInitialiser(s);
    LongSetAjouter(A, s);
    LongSetAjouter(B, s);
    FicheBrevetLireInfosBrevet(fiche, s);
    LongSetLiberer(s);
    EXPECT_EQ(fiche.EtatsB2i, BitEtatBrevet(1) | BitEtatBrevet(2));
}

// Without a sheet every operation answers nothing.
TEST(FicheBrevet, SansFiche) {
    FicheBrevetCourante = nullptr;
    ConstruireFicheBrevet(1, 1, false);
    EXPECT_EQ(FicheBrevetNombreLignes(), 0);
    EXPECT_FALSE(FicheBrevetAllerALaPosition(1));
    EXPECT_EQ(FicheBrevetLigneCourante(), nullptr);
    FicheBrevetSauverPosition();
    FicheBrevetRestaurerPosition();
    TypeFicheBrevet vide;
    EXPECT_EQ(FicheBrevetTexteTotal(vide), "");
    EXPECT_EQ(FicheBrevetTextePoints(vide), "");
}

// The texts of one row: its points, its bonus and its scale, by coefficient and mark.
TEST(FicheBrevet, TextesDUneLigne) {
    struct Cas {
        const char* Nom;
        TNote Points;
        uint16_t Coefficient;
        bool Bonus;
        const char* TextePoints;
        const char* BonusParentheses;
        const char* BonusSeul;
        const char* Bareme;
    } cas[] = {
        {"bonus at 10", EmN(10), kNoteUn, true, "10,00", "(+ 0)", "0", "/20"},
        {"bonus at 13.50", EmN(13, 50), kNoteUn, true, "13,50", "(+ 3,50)", "3,50", "/20"},
        {"coefficient 2 at 12.25", EmN(12, 25), EmN(2), false, "24,50", "(+ 2,25)", "2,25", "/40"},
        {"coefficient 1.50 at 11", EmN(11), EmN(1, 50), false, "16,50", "(+ 1,00)", "1,00", "/30"},
        {"empty", kNoteSansValeur, EmN(2), false, "", "", "", "/40"},
        {"exempt", kNoteDispense, kNoteUn, false, "Disp", "", "", "/20"},
    };
    TypeFicheBrevet f;
    FicheBrevetCourante = &f;
    FicheBrevetCreerTable();
    for (const Cas& c : cas) {
        LigneFicheBrevet l;
        l.NotePoints = c.Points;
        l.Coefficient = c.Coefficient;
        l.Bonus = c.Bonus;
        f.Lignes = {l};
        ASSERT_TRUE(FicheBrevetAllerALaPosition(1));
        EXPECT_EQ(FicheBrevetTextePoints(f), FbTexte(c.TextePoints)) << c.Nom;
        EXPECT_EQ(FicheBrevetTexteBonus(f, true), FbTexte(c.BonusParentheses)) << c.Nom;
        EXPECT_EQ(FicheBrevetTexteBonus(f, false), FbTexte(c.BonusSeul)) << c.Nom;
        EXPECT_EQ(FicheBrevetTexteBareme(f), c.Bareme) << c.Nom;
    }
    // A total above 255.99 points is written whole.
    NoteCumulComposer(300, 25, f.Points);
    NoteCumulComposer(320, 0, f.Maximum);
    EXPECT_EQ(FicheBrevetTexteTotal(f), FbTexte("300,25/320"));
    NoteCumulComposer(12, 5, f.Points);
    EXPECT_EQ(FicheBrevetTexteTotal(f), FbTexte("12,05/320"));
    FicheBrevetLibererTable();
    FicheBrevetCourante = nullptr;
}

} // namespace
