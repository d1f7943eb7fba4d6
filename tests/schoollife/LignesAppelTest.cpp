// The roll call's rows over the timetable of essai::EssaiEmploiDuTemps (four places a day from 8h,
// weeks from Monday 31 August 2026, the afternoon from the third slot): what one pupil's row holds
// of his absences, lateness, exclusions, visits, exemptions and sanctions on the roll-call day, who
// gets a row, the teacher's classes and groups, the name search and the rebuild of one row.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "GardeModesPages.h"
#include "recordstore/Stockage.h"
#include "schoollife/rollcall/EtatAppel.h"
#include "schoollife/rollcall/LignesAppel.h"
#include "tables/EssaiCours.h"
#include "tables/services/TvlService.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsence.h"
#include "tables/viescolaire/TvlDispense.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlNatureSanction.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlRetard.h"
#include "tables/viescolaire/TvlSanction.h"

using namespace tvl;

namespace {

using Q = essai::Quinzaine;

double HeureLignesAppel(int jour, int h, int m = 0) { return Q::Jour(jour) + (h * 60 + m) / 1440.0; }

class LignesAppel_ : public essai::EssaiEmploiDuTemps {
protected:
    void SetUp() override {
        essai::EssaiEmploiDuTemps::SetUp();
        // Tuesday 15 September 2026, 10h30.
        AujourdhuiPeriodes = [] { return HeureLignesAppel(15, 10, 30); };
        NaturesPunitionCreerParDefaut();
        exclusion = NaturePunitionDeGenre(kGenrePunitionExclusion);
        EXPECT_TRUE(NatureSanctionCreer("RENVOI", kSanctionExclusionTemporaire));
        renvoi = StockageNumeroRecordCourant(UniteNaturesSanction().Table());
        EXPECT_TRUE(NatureSanctionCreer("MISE EN GARDE", kSanctionAvertissement));
        avertissement = StockageNumeroRecordCourant(UniteNaturesSanction().Table());
    }
    void TearDown() override {
        LignesAppelLibererTable();
        ClassesGroupesAppelLibererTables();
        essai::EssaiEmploiDuTemps::TearDown();
    }

    // The rows of the list mode for that day, as the screen asks them.
    static void Remplir(int mode, uint32_t quoi, double jour, uint32_t professeur = 0) {
        EtatSaisieAppel& e = EtatAppel();
        e.ModeListe = mode;
        e.Cours = mode == kListeAppelCours ? quoi : 0;
        e.ClasseOuGroupe = mode == kListeAppelCours ? 0 : quoi;
        e.Professeur = professeur;
        e.Jour = jour;
        e.Semaine = int32_t(ConvertirDateEnPlace(jour) / uint32_t(PlacesParSemaineGrille())) + 1;
        LignesAppelRemplir();
    }
    static std::string Noms() {
        std::string s;
        for (int32_t p = 1; p <= LignesAppelNombre(); ++p) s += (s.empty() ? "" : " ") + LigneAppelA(p)->NomEleve;
        return s;
    }
    static const LigneAppel* Ligne(const std::string& nom) {
        for (int32_t p = 1; p <= LignesAppelNombre(); ++p)
            if (LigneAppelA(p)->NomEleve == nom) return LigneAppelA(p);
        return nullptr;
    }

    // A row in short: "A[slots|record of each slot]", "R[slot:minutes]", "E[slot record piece]",
    // "I[...]" as E, "D[slots]", "S[slots]", "last=<record>", "open", "prev"; records are letters
    // in their order of appearance in the row, "." for none. Empty sections are left out.
    static std::string Texte(const LigneAppel& l) {
        std::map<uint32_t, char> lettres;
        const auto lettre = [&](uint32_t n) {
            if (n == 0) return '.';
            return lettres.emplace(n, char('a' + lettres.size())).first->second;
        };
        std::vector<std::string> parties;
        const auto creneaux = [](const std::vector<int32_t>& v) {
            std::string s;
            for (int32_t c : v) s += std::to_string(c);
            return s;
        };
        std::string par;
        for (size_t s = 1; s < l.AbsenceParCreneau.size(); ++s) par += lettre(l.AbsenceParCreneau[s]);
        if (!l.CreneauxAbsence.empty() || par.find_first_not_of('.') != std::string::npos)
            parties.push_back("A[" + creneaux(l.CreneauxAbsence) + "|" + par + "]");
        if (!l.CreneauxRetard.empty()) {
            std::string s;
            for (size_t i = 0; i < l.CreneauxRetard.size(); ++i)
                s += (i ? " " : "") + std::to_string(l.CreneauxRetard[i]) + ":" +
                     (i < l.DureesRetard.size() ? std::to_string(l.DureesRetard[i]) : "?");
            parties.push_back("R[" + s + "]");
        }
        const auto etendues = [&](char nom, const std::vector<int32_t>& c, const std::vector<uint32_t>& n, const std::vector<int32_t>& f) {
            if (c.empty()) return;
            std::string s;
            for (size_t i = 0; i < c.size(); ++i)
                s += (i ? " " : "") + std::to_string(c[i]) + (i < n.size() ? lettre(n[i]) : '?') +
                     (i < f.size() ? std::to_string(f[i]) : "?");
            parties.push_back(std::string(1, nom) + "[" + s + "]");
        };
        etendues('E', l.CreneauxExclusion, l.PunitionsExclusion, l.FormesExclusion);
        etendues('I', l.CreneauxInfirmerie, l.PassagesInfirmerie, l.FormesInfirmerie);
        if (!l.CreneauxDispense.empty()) parties.push_back("D[" + creneaux(l.CreneauxDispense) + "]");
        if (!l.CreneauxExclusionEtablissement.empty()) parties.push_back("S[" + creneaux(l.CreneauxExclusionEtablissement) + "]");
        if (l.DerniereAbsence != 0) parties.push_back(std::string("last=") + lettre(l.DerniereAbsence));
        if (l.DerniereAbsenceOuverte) parties.push_back("open");
        if (l.AbsentCoursPrecedent) parties.push_back("prev");
        std::string t;
        for (const std::string& p : parties) t += (t.empty() ? "" : " ") + p;
        return t;
    }

    uint32_t UnEleveDe6A(const std::string& nom) {
        const uint32_t eleve = e.UnEleve(nom.c_str());
        EXPECT_TRUE(CreerRelationClasseEleve(e.sixieme, eleve, Q::Jour(1), Q::Jour(4, 7)));
        return eleve;
    }
    void Exclusion(uint32_t eleve, uint32_t place, int32_t duree) {
        Punition r;
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = exclusion;
        r.PlaceExclusion = int32_t(place);
        r.DateDemande = ConvertirPlaceEnDate(place);
        r.Duree = duree;
        EXPECT_TRUE(PunitionCreer(r, false));
    }
    static void Passage(uint32_t eleve, double depart, double retour) {
        ASSERT_TRUE(CreerPassageInfirmerie(eleve, depart));
        if (retour != 0) {
            EXPECT_TRUE(ModifierHeureRetourPassageInfirmerie(retour));
        }
    }
    // A sanction of the nature from the first day to the last, in days; a half-day when `demi` is
    // 'm' (morning) or 'a' (afternoon).
    static void UneSanction(uint32_t eleve, uint32_t nature, double debut, double fin, float jours, char demi = 0) {
        Sanction s;
        SanctionVider(s);
        s.Eleve = eleve;
        s.Nature = nature;
        s.Date = debut;
        s.Debut = debut;
        s.Fin = fin;
        s.Duree = demi ? 0.5f : jours;
        s.GenreDuree = 0;
        s.DemiJourneeDebut = demi == 'a' ? 1 : 0;
        EXPECT_TRUE(SanctionCreer(s));
    }

    ::essai::GardeEtatGrilleAbsences etat_;
    ::essai::GardeCrochet<double (*)()> maintenant_{AujourdhuiPeriodes};
    uint32_t exclusion = 0, renvoi = 0, avertissement = 0;
};

// One pupil of 6A a case, each row built on its roll-call day: only that pupil's records of that
// day show, slot by slot (the day's slots 1-4 are places 0-3 of the day).
TEST_F(LignesAppel_, CeQueMontreLaLigne) {
    struct Cas {
        const char* Nom; // the pupil's name, 25 characters at most
        std::function<void(uint32_t eleve)> Donnees;
        int Jour;        // of September 2026
        std::string Ligne;
    };
    const Cas cas[] = {
        {"RIEN", [](uint32_t) {}, 15, ""},
        {"ABSENT DEPUIS LUNDI",
         [](uint32_t el) { ASSERT_TRUE(AbsenceCreer(el, 0, Q::Place(14, 1), Q::Place(16, 0), 0)); }, 15, "A[1234|aaaa] last=a"},
        {"ABSENT LE MATIN",
         [](uint32_t el) {
             ASSERT_TRUE(AbsenceCreer(el, 0, Q::Place(15, 0), Q::Place(15, 1), 0));
             ASSERT_TRUE(AbsenceCreer(el, 0, Q::Place(15, 3), Q::Place(15, 3), 0));
         },
         15, "A[124|aa.b] last=b"},
        // Now is Tuesday 10h30: an open absence ends with the slot of 10h.
        {"OUVERTE CE JOUR",
         [](uint32_t el) { ASSERT_TRUE(AbsenceCreer(el, 0, Q::Place(14, 1), kPlaceOuverte, 0)); }, 15, "A[123|aaa.] last=a open"},
        {"OUVERTE LE LENDEMAIN",
         [](uint32_t el) { ASSERT_TRUE(AbsenceCreer(el, 0, Q::Place(14, 1), kPlaceOuverte, 0)); }, 16, ""},
        {"ABSENT LA VEILLE",
         [](uint32_t el) { ASSERT_TRUE(AbsenceCreer(el, 0, Q::Place(14, 0), Q::Place(14, 3), 0)); }, 15, ""},
        {"RETARDS",
         [](uint32_t el) {
             ASSERT_TRUE(RetardCreer(el, Q::Place(15, 2), 0, 0, "", 12));
             ASSERT_TRUE(RetardCreer(el, Q::Place(15, 0), 0, 0, "", 5));
             ASSERT_TRUE(RetardCreer(el, Q::Place(14, 1), 0, 0, "", 30));
         },
         15, "R[1:5 3:12]"},
        {"EXCLU DE COURS",
         [this](uint32_t el) {
             Exclusion(el, Q::Place(15, 0), 3);
             Exclusion(el, Q::Place(15, 3), 1);
             Exclusion(el, Q::Place(14, 0), 4);
         },
         15, "E[1a1 2a2 3a3 4b4]"},
        {"INFIRMERIE SANS RETOUR", [](uint32_t el) { Passage(el, HeureLignesAppel(15, 9, 10), 0); }, 15, "I[2a4]"},
        {"INFIRMERIE DANS CRENEAU", [](uint32_t el) { Passage(el, HeureLignesAppel(15, 9, 10), HeureLignesAppel(15, 9, 50)); }, 15, "I[2a4]"},
        // Back on the hour: the slot it opens is not covered.
        {"INFIRMERIE JUSQU A 11H", [](uint32_t el) { Passage(el, HeureLignesAppel(15, 9, 10), HeureLignesAppel(15, 11)); }, 15, "I[2a1 3a3]"},
        {"INFIRMERIE LONGUE", [](uint32_t el) { Passage(el, HeureLignesAppel(15, 8, 10), HeureLignesAppel(15, 11, 30)); }, 15, "I[1a1 2a2 3a2 4a3]"},
        {"INFIRMERIE LA VEILLE", [](uint32_t el) { Passage(el, HeureLignesAppel(14, 9, 10), HeureLignesAppel(14, 11, 30)); }, 15, ""},
        // Gone before the first slot, or back after the last: the day's edges hold the visit.
        {"INFIRMERIE DES 7H50", [](uint32_t el) { Passage(el, HeureLignesAppel(15, 7, 50), HeureLignesAppel(15, 9, 30)); }, 15, "I[1a1 2a3]"},
        {"INFIRMERIE JUSQU A 12H30", [](uint32_t el) { Passage(el, HeureLignesAppel(15, 9, 10), HeureLignesAppel(15, 12, 30)); }, 15, "I[2a1 3a2 4a3]"},
        // The Tuesday maths is at 9h.
        {"DISPENSE", [this](uint32_t el) { ASSERT_TRUE(DispenseCreer(el, e.maths, "", Q::Jour(15), Q::Jour(15))); }, 15, "D[2]"},
        {"DISPENSE UN AUTRE JOUR",
         [this](uint32_t el) { ASSERT_TRUE(DispenseCreer(el, e.maths, "", Q::Jour(14), Q::Jour(14))); }, 15, ""},
        {"RENVOI L APRES MIDI", [this](uint32_t el) { UneSanction(el, renvoi, Q::Jour(15), Q::Jour(15), 0, 'a'); }, 15, "S[34]"},
        {"RENVOI LE MATIN", [this](uint32_t el) { UneSanction(el, renvoi, Q::Jour(15), Q::Jour(15), 0, 'm'); }, 15, "S[12]"},
        {"RENVOI DE TROIS JOURS", [this](uint32_t el) { UneSanction(el, renvoi, Q::Jour(14), Q::Jour(16), 3); }, 15, "S[1234]"},
        {"RENVOI TERMINE", [this](uint32_t el) { UneSanction(el, renvoi, Q::Jour(10), Q::Jour(11), 2); }, 15, ""},
        {"AVERTI", [this](uint32_t el) { UneSanction(el, avertissement, Q::Jour(15), Q::Jour(15), 1); }, 15, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        c.Donnees(UnEleveDe6A(c.Nom));
    }
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Remplir(kListeAppelClasse, e.sixieme, Q::Jour(c.Jour));
        const LigneAppel* l = Ligne(c.Nom);
        ASSERT_NE(l, nullptr) << Noms();
        EXPECT_EQ(Texte(*l), c.Ligne);
        EXPECT_EQ(l->CreneauxAbsenceInitiaux, l->CreneauxAbsence);
        EXPECT_EQ(l->AbsenceParCreneau.size(), 5u);
        ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), l->Eleve));
        EXPECT_EQ(EleveCourant().Nom.Texte(), c.Nom);
    }
}

// Who gets a row: a lesson lists its class's pupils, or its group's; a class or group only those in
// it on the day. CLARA leaves 6A on Tuesday 6 October for 5B.
TEST_F(LignesAppel_, QuiALaLigne) {
    const struct {
        const char* Quoi;
        int Mode;
        uint32_t essai::EmploiDuTempsEssai::*Numero;
        double Jour;
        const char* Noms;
    } cas[] = {
        {"a class lesson", kListeAppelCours, &essai::EmploiDuTempsEssai::mardi, Q::Jour(15), "ALICE CLARA"},
        {"a group lesson", kListeAppelCours, &essai::EmploiDuTempsEssai::vendrediLatin, Q::Jour(18), "ALICE BRUNO"},
        {"6A on her last day", kListeAppelClasse, &essai::EmploiDuTempsEssai::sixieme, Q::Jour(6, 10), "ALICE CLARA"},
        {"6A after she left", kListeAppelClasse, &essai::EmploiDuTempsEssai::sixieme, Q::Jour(7, 10), "ALICE"},
        {"5B before she joins", kListeAppelClasse, &essai::EmploiDuTempsEssai::cinquieme, Q::Jour(6, 10), "BRUNO"},
        {"5B once she joined", kListeAppelClasse, &essai::EmploiDuTempsEssai::cinquieme, Q::Jour(7, 10), "BRUNO CLARA"},
        {"a group", kListeAppelGroupe, &essai::EmploiDuTempsEssai::g1, Q::Jour(15), "ALICE"},
        {"nothing chosen", kListeAppelRien, &essai::EmploiDuTempsEssai::sixieme, Q::Jour(15), ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Quoi);
        Remplir(c.Mode, e.*c.Numero, c.Jour, e.dupont);
        EXPECT_EQ(Noms(), c.Noms);
        for (int32_t p = 2; p <= LignesAppelNombre(); ++p)
            EXPECT_LT(LigneAppelA(p - 1)->PositionEleve, LigneAppelA(p)->PositionEleve) << "pupils' name order";
    }
}

// In a lesson, the row tells whether the pupil missed its previous occurrence: the Thursday maths
// of the week before, for Tuesday's.
TEST_F(LignesAppel_, AbsentAuCoursPrecedent) {
    ASSERT_TRUE(AbsenceCreer(e.alice, 0, Q::Place(10, 0), Q::Place(10, 0), 0));
    Remplir(kListeAppelCours, e.mardi, Q::Jour(15), e.dupont);
    ASSERT_NE(Ligne("ALICE"), nullptr);
    EXPECT_EQ(Texte(*Ligne("ALICE")), "prev");
    EXPECT_EQ(Texte(*Ligne("CLARA")), "");
    Remplir(kListeAppelClasse, e.sixieme, Q::Jour(15), e.dupont);
    EXPECT_EQ(Texte(*Ligne("ALICE")), "") << "only for a lesson";
}

// The teacher's classes and groups through his services: each once, in name order; a service of a
// group lists the group.
TEST_F(LignesAppel_, ClassesEtGroupesDuProfesseur) {
    const auto service = [](uint32_t matiere, uint32_t classe, uint32_t groupe, uint32_t professeur) {
        Service s;
        ServicesInitialiserEnregistrement(s);
        s.Matiere = matiere;
        s.Classe = classe;
        s.Groupe = groupe;
        s.Professeur = professeur;
        EXPECT_TRUE(ServicesCreer(s, nullptr, true));
    };
    service(e.maths, e.sixieme, 0, e.dupont);
    service(e.francais, e.sixieme, 0, e.dupont);
    service(e.maths, e.cinquieme, 0, e.dupont);
    service(e.maths, 0, e.g1, e.dupont);
    service(e.matiereLatin, 0, e.latin, e.martin);
    const auto noms = [](const std::vector<ClasseOuGroupeAppel>& v) {
        std::string s;
        for (const auto& x : v) s += (s.empty() ? "" : " ") + x.Nom;
        return s;
    };
    EtatAppel().Professeur = e.dupont;
    ClassesGroupesAppelRemplir();
    EXPECT_EQ(noms(ClassesAppel()), "5B 6A");
    EXPECT_EQ(noms(GroupesAppel()), "G1");
    ASSERT_EQ(ClassesAppel().size(), 2u);
    EXPECT_EQ(ClassesAppel()[1].Numero, e.sixieme);
    EtatAppel().Professeur = e.martin;
    ClassesGroupesAppelRemplir();
    EXPECT_EQ(noms(ClassesAppel()), "");
    EXPECT_EQ(noms(GroupesAppel()), "LATIN");
}

// The incremental search finds the first name at or after the text, letters of any case; past the
// last name, the last row. A row rebuilt after a change keeps its position.
TEST_F(LignesAppel_, RechercheEtReconstruction) {
    UnEleveDe6A("alain");
    UnEleveDe6A("Bernard");
    Remplir(kListeAppelClasse, e.sixieme, Q::Jour(15));
    ASSERT_EQ(Noms(), "alain ALICE Bernard CLARA") << "the pupils' name order";
    const struct {
        const char* Texte;
        const char* Trouve;
    } cas[] = {{"", "alain"}, {"AL", "alain"}, {"ali", "ALICE"}, {"b", "Bernard"}, {"BERNARDO", "CLARA"}, {"cl", "CLARA"}, {"z", "CLARA"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Texte);
        const int32_t p = LignesAppelChercherNom(c.Texte);
        ASSERT_NE(LigneAppelA(p), nullptr);
        EXPECT_EQ(LigneAppelA(p)->NomEleve, c.Trouve);
    }

    ASSERT_TRUE(LignesAppelAllerPosition(2));
    ASSERT_EQ(LigneAppelCourante().Eleve, e.alice);
    ASSERT_TRUE(RetardCreer(e.alice, Q::Place(15, 1), 0, 0, "", 7));
    LigneAppelCourante().CreneauxAbsence = {1, 2}; // what a drag left before the tables answered
    e.UnEleve("AARON"); // named before her: every position of the pupils' name index after his moves
    StockageAllerAuPremier(UniteEleves().Table(), 1);
    LigneAppelReconstruire();
    EXPECT_EQ(LignesAppelPositionCourante(), 2);
    EXPECT_EQ(LigneAppelCourante().Eleve, e.alice);
    EXPECT_EQ(Texte(LigneAppelCourante()), "R[2:7]");
    EXPECT_EQ(Noms(), "alain ALICE Bernard CLARA");
}

// A half-day exclusion from the establishment on a grid whose afternoon starts at the second or the
// last slot: the morning's one slot, or the afternoon's one slot, is still covered.
TEST_F(LignesAppel_, RenvoiDUneDemiJourneeAuxBordsDuJour) {
    const struct {
        const char* Nom;
        int32_t ApresMidi; // the first afternoon place of the day
        char Demi;
        const char* Creneaux;
    } cas[] = {
        {"MATIN D UN CRENEAU", 1, 'm', "S[1]"},
        {"APRES MIDI DE TROIS", 1, 'a', "S[234]"},
        {"APRES MIDI D UN CRENEAU", 3, 'a', "S[4]"},
        {"MATIN DE TROIS", 3, 'm', "S[123]"},
    };
    for (const auto& c : cas) UneSanction(UnEleveDe6A(c.Nom), renvoi, Q::Jour(15), Q::Jour(15), 0, c.Demi);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        quinzaine.grille.PremierePlaceApresMidi = c.ApresMidi;
        ASSERT_EQ(PremierePlaceApresMidiGrille(), c.ApresMidi);
        Remplir(kListeAppelClasse, e.sixieme, Q::Jour(15));
        ASSERT_NE(Ligne(c.Nom), nullptr);
        EXPECT_EQ(Texte(*Ligne(c.Nom)), c.Creneaux);
    }
}

// The open-day rank of the roll-call day and a slot's place in its week: Wednesday 16 September is
// the third open day; Saturday is closed.
TEST_F(LignesAppel_, PlaceDeSemaineDuJour) {
    const struct {
        int Jour;
        int32_t Rang, PlaceDuCreneau2;
    } cas[] = {{14, 0, 1}, {16, 2, 9}, {18, 4, 17}, {19, -1, -1}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Jour);
        EtatAppel().Jour = Q::Jour(c.Jour);
        EXPECT_EQ(JourOuvreAppel(), c.Rang);
        EXPECT_EQ(PlaceSemaineAppel(2), c.PlaceDuCreneau2);
    }
}

} // namespace
