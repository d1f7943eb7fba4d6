// The notebook entries and their work to do: the 280-byte layouts written and read back, the one
// entry per course and weeks, the walks by weeks, the empty and published rules, the deletions with
// what hangs on an entry, the weeks following the year's first date, and the courses kept by them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComptesEssai.h"
#include "EssaiCours.h"
#include "GardeCrochet.h"
#include "foundation/DateHeure.h"
#include "foundation/Erreurs.h"
#include "objectdb/Traduction.h"
#include "recordstore/FormatsSerialisation.h"
#include "tables/CatalogueTables.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/EvenementsEnregistrements.h"
#include "tables/OctetsHex.h"
#include "tables/viescolaire/TablesDatees.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/TextesCahierDeTexte.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCategoriesCahierDeTexte.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/temps/PlacesHoraires.h"

using namespace tvl;

namespace {

using essai::Semaines;

uint32_t Ident(TUniteTable& u, uint32_t numero) {
    TPositionSauvee p(u.Table());
    return StockageAllerAuRecord(u.Table(), numero) ? reinterpret_cast<const uint32_t*>(u.Tampon())[1] : 0;
}

// A category of the notebook; its record number.
uint32_t UneCategorie(const std::string& libelle) {
    EXPECT_TRUE(CreerCategorieCahierDeTexte(libelle));
    return NumeroCourant(UniteCategoriesCahierDeTexte());
}

uint32_t Entree(uint32_t cours, std::initializer_list<int32_t> semaines, const std::string& titre = "") {
    EXPECT_TRUE(CreerCahierDeTexte(titre, cours, Semaines(semaines)));
    return CahierDeTexteNumeroCourant();
}

class CahiersDeTexte_ : public essai::EssaiEmploiDuTemps {
protected:
    void SetUp() override {
        essai::EssaiEmploiDuTemps::SetUp();
        VersionFichierLu = {9, 0, 1, 6};
    }
    void TearDown() override {
        VersionFichierLu = {9, 0, 1, 6};
        essai::EssaiEmploiDuTemps::TearDown();
    }
    std::vector<std::vector<int32_t>> SemainesDuCours(uint32_t cours) {
        std::vector<std::vector<int32_t>> v;
        for (uint32_t c : CahiersDeTexteDuCours(cours)) {
            std::vector<int32_t> s;
            const auto r = LireEnregistrement<CahierDeTexte>(c);
            for (int32_t w = 1; w <= 52; ++w)
                if (r->Semaines.Contient(w)) s.push_back(w);
            v.push_back(s);
        }
        return v;
    }
};

// The 280 bytes: ident, title, category, content and course as idents, weeks, flag; written as read.
// References found nowhere read as 0; a record cut short refuses the load with a French message and
// adds nothing.
TEST_F(CahiersDeTexte_, DispositionEcriteEtRelue) {
    const uint32_t categorie = UneCategorie("Cours");
    const uint32_t contenu = CreerTexteChaine("Th\xE9or\xE8me de Pythagore");
    ASSERT_NE(contenu, 0u);
    EXPECT_EQ(UniteParTag(".CDC")->Description().TailleDisque, 280u);
    const std::vector<uint8_t> octets = essai::Disque(280)
                                            .U32(0, 71).Chaine(4, "Le\xE7on 3").U32(260, Ident(*UniteParTag(".CCT"), categorie))
                                            .U32(264, Ident(UniteChainesTexte(), contenu)).U32(268, Ident(UniteCours(), e.mardi))
                                            .Octets(272, {0x08, 0x02, 0, 0, 0, 0, 0}).Octet(279, 1);
    FluxBaseMemoire flux(octets);
    CahiersDeTexteCharger(flux, 1);
    ASSERT_TRUE(CahiersDeTexteTrouverParIdent(71));
    const CahierDeTexte lu = CahierDeTexteCourant();
    EXPECT_EQ(lu.Titre.Texte(), "Le\xE7on 3");
    EXPECT_EQ(lu.Categorie, categorie);
    EXPECT_EQ(lu.Contenu, contenu);
    EXPECT_EQ(lu.Cours, e.mardi);
    EXPECT_TRUE(lu.Semaines == Semaines({3, 9}));
    EXPECT_EQ(lu.Publie, 1);
    FluxBaseMemoire ecrit;
    CahiersDeTexteEnregistrer(ecrit, nullptr);
    EXPECT_EQ(ecrit.Octets(), octets);

    const std::vector<uint8_t> perdu = essai::Disque(280).U32(0, 72).U32(260, 900).U32(264, 901).U32(268, 902).Octets(272, {0x10});
    FluxBaseMemoire f(perdu);
    CahiersDeTexteCharger(f, 1);
    ASSERT_TRUE(CahiersDeTexteTrouverParIdent(72));
    EXPECT_EQ(CahierDeTexteCourant().Categorie, 0u);
    EXPECT_EQ(CahierDeTexteCourant().Contenu, 0u);
    EXPECT_EQ(CahierDeTexteCourant().Cours, 0u);
    CahiersDeTexteRecalerCompteur();
    EXPECT_EQ(UniteCahiersDeTexte().Compteur(), 72u);

    std::vector<uint8_t> court(octets.begin(), octets.begin() + 279);
    court[0] = 73;
    FluxBaseMemoire tronque(court);
    try {
        CahiersDeTexteCharger(tronque, 1);
        ADD_FAILURE() << "a record cut short is loaded";
    } catch (const EChargementBase& erreur) {
        EXPECT_EQ(std::string(erreur.what()), "Table .CDC : fichier tronqu\xE9");
    }
    EXPECT_EQ(CahiersDeTexteCompter(), 2u);
}

// The work's 280 bytes: ident, due date, text, genre and the entry's ident; an entry found nowhere
// reads as 0 and the work is kept.
TEST_F(CahiersDeTexte_, DispositionDuTravailEcriteEtRelue) {
    const uint32_t cahier = Entree(e.mardi, {3});
    EXPECT_EQ(UniteParTag(".TAF")->Description().TailleDisque, 280u);
    const std::vector<uint8_t> octets = essai::Disque(280)
                                            .U32(0, 12).Octets(8, {0, 0, 0, 0, 0, 0x76, 0xE6, 0x40})
                                            .Chaine(16, "Exercice 4 p. 12").Octet(272, 2).U32(276, Ident(UniteCahiersDeTexte(), cahier));
    FluxBaseMemoire flux(octets);
    TravauxAFaireCharger(flux, 1);
    ASSERT_TRUE(TravauxAFaireTrouverParIdent(12));
    EXPECT_EQ(TravailAFaireCourant().DateEcheance, 46000.0);
    EXPECT_EQ(TravailAFaireCourant().Libelle.Texte(), "Exercice 4 p. 12");
    EXPECT_EQ(TravailAFaireCourant().Genre, kTravailAFaire);
    EXPECT_EQ(TravailAFaireCourant().CahierDeTexte, cahier);
    FluxBaseMemoire ecrit;
    TravauxAFaireEnregistrer(ecrit, nullptr);
    EXPECT_EQ(ecrit.Octets(), octets);

    FluxBaseMemoire f(std::vector<uint8_t>(essai::Disque(280).U32(0, 13).Chaine(16, "orphelin").Octet(272, 1).U32(276, 999)));
    TravauxAFaireCharger(f, 1);
    ASSERT_TRUE(TravauxAFaireTrouverParIdent(13));
    EXPECT_EQ(TravailAFaireCourant().CahierDeTexte, 0u);
}

// One entry per course and weeks: the second creation answers False, leaves the table on the first,
// uses no ident and journals nothing; the same weeks of another course, or other weeks of the same
// course, are entries of their own.
TEST_F(CahiersDeTexte_, UneEntreeParCoursEtSemaines) {
    const uint32_t premiere = Entree(e.mardi, {3}, "premi\xE8re");
    const uint32_t compteur = UniteCahiersDeTexte().Compteur();
    {
        essai::Journal journal;
        EXPECT_FALSE(CreerCahierDeTexte("seconde", e.mardi, Semaines({3})));
        EXPECT_EQ(journal.Texte(), "V1 D1 |");
    }
    EXPECT_EQ(CahierDeTexteNumeroCourant(), premiere);
    EXPECT_EQ(CahierDeTexteCourant().Titre.Texte(), "premi\xE8re");
    EXPECT_EQ(UniteCahiersDeTexte().Compteur(), compteur);
    EXPECT_EQ(CahiersDeTexteCompter(), 1u);
    EXPECT_TRUE(CreerCahierDeTexte("", e.jeudi, Semaines({3})));
    EXPECT_TRUE(CreerCahierDeTexte("", e.mardi, Semaines({3, 4})));
    EXPECT_EQ(UniteCahiersDeTexte().Compteur(), compteur + 2);
}

// A course's walk meets its entries by weeks as ComparerDomaines orders them: weeks 2 and 9 before
// week 3, week 3 before week 10; a routine deleting the current entry does not disturb the walk.
TEST_F(CahiersDeTexte_, ParcoursDuCoursParSemaines) {
    Entree(e.mardi, {10});
    Entree(e.mardi, {3});
    Entree(e.jeudi, {1});
    Entree(e.mardi, {2, 9});
    EXPECT_EQ(SemainesDuCours(e.mardi), (std::vector<std::vector<int32_t>>{{2, 9}, {3}, {10}}));
    EXPECT_EQ(CoursCompterCahiersDeTexte(e.mardi), 3u);
    struct Vus {
        std::vector<uint32_t> numeros;
    } vus;
    ParcourirCahiersDeTexteDuCours(
        [](void* p) {
            static_cast<Vus*>(p)->numeros.push_back(CahierDeTexteNumeroCourant());
            SupprimerCahierDeTexte();
            return false;
        },
        e.mardi, &vus);
    EXPECT_EQ(vus.numeros.size(), 3u);
    EXPECT_EQ(CoursCompterCahiersDeTexte(e.mardi), 0u);
    EXPECT_EQ(CoursCompterCahiersDeTexte(e.jeudi), 1u);
}

// Empty without title, category, content, documents and work; any one of them makes it non-empty.
// Its documents are its links, as the documents' unit counts them: a link removed leaves it empty.
TEST_F(CahiersDeTexte_, EntreeVide) {
    static uint32_t categorie;
    categorie = UneCategorie("Sortie");
    ASSERT_TRUE(CreerDocumentJoint(e.dupont, "https://exemple.fr", "Site", "", 0, 0, kNatureDocumentLien));
    static uint32_t document;
    document = StockageNumeroRecordCourant(UniteDocumentsJoints().Table());
    struct Cas {
        const char* Nom;
        void (*Remplir)(uint32_t cahier);
        bool Vide;
    };
    const Cas cas[] = {
        {"nothing", [](uint32_t) {}, true},
        {"a one-character title", [](uint32_t) { ModifierTitreCahierDeTexte("x"); }, false},
        {"a category", [](uint32_t) { ModifierNatureCahierDeTexte(categorie); }, false},
        {"a content", [](uint32_t) { ModifierContenuCahierDeTexte(CreerTexteChaine("texte")); }, false},
        {"a work", [](uint32_t c) { CreerTravailAFaire("lire", kTravailAApprendre, c, 0); }, false},
        {"a document linked", [](uint32_t c) { CreerRelationDocumentJointTAF(document, 0, c); }, false},
        {"its link removed", [](uint32_t c) {
             CreerRelationDocumentJointTAF(document, 0, c);
             SupprimerRelationDocumentJointTAF();
         }, true},
    };
    int semaine = 1;
    for (const Cas& k : cas) {
        const uint32_t cahier = Entree(e.mardi, {semaine++});
        k.Remplir(cahier);
        ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), cahier));
        EXPECT_EQ(CahierDeTexteEstVide(), k.Vide) << k.Nom;
    }
    EXPECT_EQ(RelationsDocumentJointTAFCompter(), 1u) << "another entry's link";
}

// Published by its flag, or once now passes the end of the course's occurrence in the entry's first
// week: Tuesday's 09h maths in week 3 ends on Tuesday 15 September at 10h.
TEST_F(CahiersDeTexte_, PublieApresLaSeance) {
    const double fin = EncoderDate(2026, 9, 15) + 10.0 / 24, minute = 1.0 / 1440;
    struct Cas {
        const char* Nom;
        double Moment;
        bool Drapeau, Publie;
    };
    Entree(e.mardi, {3, 9});
    for (const Cas& k : {Cas{"one minute before", fin - minute, false, false}, Cas{"one minute after", fin + minute, false, true},
                         Cas{"a week before, flag set", fin - 7, true, true}, Cas{"a week after week 3, not week 9's end", fin + 7, false, true}}) {
        ModifierPublicationCahierDeTexte(k.Drapeau);
        EXPECT_EQ(CahierDeTexteEstPublieA(k.Moment), k.Publie) << k.Nom;
    }
}

// Deleting an entry deletes its work (the work's documents told first), then tells the documents
// of the entry itself, then its content text goes; the set deletion hands back the numbers that
// designate no entry.
TEST_F(CahiersDeTexte_, SuppressionEnCascade) {
    essai::GardeCrochet<TEvenementsEnregistrements> evenements(EvenementsEnregistrements);
    static std::vector<std::string> vus;
    vus.clear();
    EvenementsDe(".TAF").AbonnerAvantSuppression("essai", [](uint32_t n) { vus.push_back("travail " + std::to_string(n)); });
    EvenementsDe(".CDC").AbonnerAvantSuppression("essai", [](uint32_t n) { vus.push_back("entr\xE9" "e " + std::to_string(n)); });
    const uint32_t cahier = Entree(e.mardi, {3});
    const uint32_t autre = Entree(e.mardi, {4});
    ModifierContenuCahierDeTexte(CreerTexteChaine(std::string(600, 'a')));
    ASSERT_TRUE(CreerTravailAFaire("lire", kTravailAApprendre, autre, 46001));
    const uint32_t travail = StockageNumeroRecordCourant(UniteTravauxAFaire().Table());
    ASSERT_TRUE(CreerTravailAFaire("garder", kTravailAFaire, cahier, 46001));
    const uint32_t pieces = ChainesTexteCompter();
    ASSERT_EQ(pieces, 3u);

    LongSet ensemble{};
    LongSetInitialiser(ensemble);
    LongSetAjouter(autre, ensemble);
    LongSetAjouter(9999, ensemble);
    SupprimerCahiersDeTexteDuTableau(ensemble);
    ASSERT_EQ(ensemble.Nombre, 1u);
    EXPECT_EQ(ensemble[1], 9999u);
    LongSetLiberer(ensemble);
    EXPECT_EQ(vus, (std::vector<std::string>{"travail " + std::to_string(travail), "entr\xE9" "e " + std::to_string(autre)}));
    EXPECT_EQ(ChainesTexteCompter(), 0u);
    EXPECT_EQ(CahierDeTexteCompterTravaux(autre), 0u);
    EXPECT_EQ(CahierDeTexteCompterTravaux(cahier), 1u) << "the other entry's work stays";
    EXPECT_EQ(CahiersDeTexteCompter(), 1u);
    EXPECT_FALSE(SupprimerCahierDeTexteNumero(autre));
}

// Work: one entry holds no two items of one due date and text, letter case aside; the same text on
// two dates is two items, met earlier date first; the date is shown without its year.
TEST_F(CahiersDeTexte_, TravauxDuCahier) {
    const uint32_t cahier = Entree(e.mardi, {3});
    const double mardi = EncoderDate(2026, 9, 22), jeudi = EncoderDate(2026, 9, 17);
    ASSERT_TRUE(CreerTravailAFaire("Exercice 4", kTravailAFaire, cahier, mardi));
    const uint32_t compteur = UniteTravauxAFaire().Compteur();
    EXPECT_FALSE(CreerTravailAFaire("EXERCICE 4", kTravailAFaire, cahier, mardi));
    EXPECT_EQ(UniteTravauxAFaire().Compteur(), compteur);
    EXPECT_TRUE(TravailAFaireExiste(cahier, "exercice 4", mardi));
    ASSERT_TRUE(CreerTravailAFaire("Exercice 4", kTravailAApprendre, cahier, jeudi));
    ASSERT_TRUE(CreerTravailAFaire("Sans date", kTravailAApprendre, cahier, 0));
    std::vector<std::string> libelles, dates;
    for (uint32_t t : TravauxDuCahier(cahier)) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteTravauxAFaire().Table(), t));
        libelles.push_back(LireLibelleTravailAFaire());
        dates.push_back(LireDateTravailAFaire(true));
    }
    EXPECT_EQ(libelles, (std::vector<std::string>{"Sans date", "Exercice 4", "Exercice 4"}));
    EXPECT_EQ(dates, (std::vector<std::string>{"", "jeudi 17 septembre", "mardi 22 septembre"}));
    // another entry's work due in between: the positions count over the whole table's due dates
    ASSERT_TRUE(CreerTravailAFaire("ailleurs", kTravailAFaire, Entree(e.jeudi, {3}), EncoderDate(2026, 9, 18)));
    EXPECT_EQ(CahierDeTexteListerPositionsTravaux(cahier), (std::vector<uint32_t>{1, 2, 4}));
    EXPECT_EQ(CahierDeTexteCompterTravauxAApprendre(cahier), 2u);
    EXPECT_EQ(CahierDeTexteCompterTravauxAFaire(cahier), 1u);
    ASSERT_TRUE(TravailAFaireExiste(cahier, "Exercice 4", jeudi));
    EXPECT_FALSE(ModifierDateTravailAFaire(mardi)) << "a re-dating onto the other item";
    EXPECT_EQ(TravailAFaireCourant().DateEcheance, jeudi);
    EXPECT_EQ(LireGenreTravailAFaire(0), TraduireCle("TvlTravailAFaireGenreTous"));
    EXPECT_FALSE(LireGenreTravailAFaire(0).empty());
    EXPECT_EQ(LireGenreTravailAFaire(3), "");
}

// The work already due that day for the same class and subject: any course of 6A's maths counts,
// the teacher given must teach it; another subject's or another date's work does not, nor does a
// work without date when no date is asked.
TEST_F(CahiersDeTexte_, TravailDejaDuLeMemeJour) {
    const double jour = EncoderDate(2026, 9, 22);
    const uint32_t jeudi = Entree(e.jeudi, {3});
    ASSERT_TRUE(CreerTravailAFaire("Exercice 3", kTravailAFaire, jeudi, jour));
    ASSERT_TRUE(CreerTravailAFaire("Sans date", kTravailAFaire, jeudi, 0));
    ASSERT_TRUE(CreerTravailAFaire("Po\xE8me", kTravailAApprendre, Entree(e.lundiA, {3}), jour + 1));
    struct Cas {
        const char* Nom;
        uint32_t Cours, Professeur;
        double Date;
        bool Existe;
    };
    for (const Cas& k : {Cas{"Tuesday's maths, any teacher", e.mardi, 0, jour, true},
                         Cas{"Tuesday's maths, its teacher", e.mardi, e.dupont, jour, true},
                         Cas{"Tuesday's maths, another teacher", e.mardi, e.leroy, jour, false},
                         Cas{"another date", e.mardi, 0, jour + 1, false},
                         Cas{"no date", e.mardi, 0, 0, false},
                         Cas{"no course", 0, 0, jour, false},
                         Cas{"another subject", e.lundiA, 0, jour, false},
                         Cas{"the group's maths", e.mercrediG1, 0, jour, false}}) {
        EXPECT_EQ(ExisteTravailAFaireMemeDate(k.Cours, k.Professeur, k.Date), k.Existe) << k.Nom;
    }
}

// The current entry's texts: its whole content reassembled, its category's label, its lesson's date
// in its first week with the year, its work by due date and the documents of every link, its work's
// included; each empty where the entry holds nothing, and the date empty without its course.
TEST_F(CahiersDeTexte_, TextesDeLEntree) {
    const uint32_t categorie = UneCategorie("Interro");
    const uint32_t cahier = Entree(e.mardi, {9, 3}, "Le\xE7on 3");
    const std::string contenu = std::string(300, 'a') + " fin";
    ASSERT_TRUE(ModifierContenuCahierDeTexte(CreerTexteChaine(contenu)));
    ASSERT_TRUE(ModifierNatureCahierDeTexte(categorie));
    ASSERT_TRUE(CreerTravailAFaire("Exercice 5", kTravailAFaire, cahier, EncoderDate(2026, 9, 22)));
    const uint32_t travail = StockageNumeroRecordCourant(UniteTravauxAFaire().Table());
    ASSERT_TRUE(CreerTravailAFaire("Lire", kTravailAApprendre, cahier, EncoderDate(2026, 9, 17)));
    ASSERT_TRUE(CreerDocumentJoint(e.dupont, "https://exemple.fr", "Site", "", 0, 0, kNatureDocumentLien));
    const uint32_t site = StockageNumeroRecordCourant(UniteDocumentsJoints().Table());
    ASSERT_TRUE(CreerDocumentJoint(e.dupont, "https://exemple.fr/fiche", "Fiche", "", 0, 0, kNatureDocumentLien));
    const uint32_t fiche = StockageNumeroRecordCourant(UniteDocumentsJoints().Table());
    ASSERT_TRUE(CreerRelationDocumentJointTAF(site, 0, cahier));
    ASSERT_TRUE(CreerRelationDocumentJointTAF(fiche, travail, cahier));

    ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), cahier));
    EXPECT_EQ(LireTitreCahierDeTexte(), "Le\xE7on 3");
    EXPECT_EQ(LireContenuCahierDeTexte(), contenu);
    EXPECT_EQ(LireCategorieCahierDeTexte(), "Interro");
    EXPECT_EQ(LireDateCahierDeTexte(), "mardi 15 septembre 2026");
    EXPECT_EQ(LireTravauxCahierDeTexte(), "Lire , Exercice 5");
    EXPECT_EQ(LireDocumentsCahierDeTexte(), "Site , Fiche");
    EXPECT_EQ(CahierDeTexteNumeroCourant(), cahier) << "the entries' cursor stays";

    const uint32_t vide = Entree(e.jeudi, {4});
    EXPECT_EQ(LireDateCahierDeTexte(), "jeudi 24 septembre 2026");
    for (const std::string& texte : {LireTitreCahierDeTexte(), LireContenuCahierDeTexte(), LireCategorieCahierDeTexte(),
                                     LireTravauxCahierDeTexte(), LireDocumentsCahierDeTexte()})
        EXPECT_EQ(texte, "");
    ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), vide));
    CahierDeTexte sansCours = CahierDeTexteCourant();
    sansCours.Cours = 0;
    ASSERT_TRUE(ModifierCahierDeTexte(sansCours));
    EXPECT_EQ(LireDateCahierDeTexte(), "");
}

// The entries left outside their course's weeks, paired with their course.
TEST_F(CahiersDeTexte_, EntreesHorsDeLeurCours) {
    Entree(e.mardi, {3});
    const uint32_t dehors = Entree(e.remplacement, {5});
    Entree(e.remplacement, {4});
    TMultiAssociationCardinalCardinal paires(0, false);
    ListerCahiersDeTexteHorsCours(paires);
    ASSERT_EQ(paires.Nombre(), 1);
    EXPECT_EQ(paires.CleA(0), e.remplacement);
    EXPECT_EQ(paires.ValeurA(0), dehors);
}

// The year's first date moved a week earlier: the courses' weeks and the entries' move by one, so
// each entry stays on its lesson's date.
TEST_F(CahiersDeTexte_, RegistreDesTablesDatees) {
    const uint32_t cahier = Entree(e.mardi, {3});
    const auto date = [&] {
        const auto r = LireEnregistrement<CahierDeTexte>(cahier);
        const auto c = LireEnregistrement<Cours>(r->Cours);
        return ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(int32_t(c->Place), TMethodesDomaine::PremiereSemaine(r->Semaines)));
    };
    const double avant = date(), ancienne = OrigineGrille();
    ASSERT_EQ(avant, EncoderDate(2026, 9, 15));
    FixerOrigineGrille(ancienne - 7);
    ASSERT_TRUE(TablesDateesSuivreOrigine(ancienne, false));
    EXPECT_TRUE(LireEnregistrement<CahierDeTexte>(cahier)->Semaines == Semaines({4}));
    EXPECT_EQ(date(), avant);
    EXPECT_EQ(CoursCompterCahiersDeTexte(e.mardi), 1u);
}

} // namespace

namespace {

struct InfosCours {
    uint32_t Cahier = 0, Matiere = 0, Niveau = 0, Groupe = 0, Classe = 0;
    double Date = 0;
    bool operator==(const InfosCours&) const = default;
};

InfosCours Infos() {
    InfosCours i;
    CahierDeTexteInfosCours(i.Cahier, i.Matiere, i.Niveau, i.Date, i.Groupe, i.Classe);
    return i;
}

std::ostream& operator<<(std::ostream& o, const InfosCours& i) {
    return o << "{" << i.Cahier << " m" << i.Matiere << " n" << i.Niveau << " d" << i.Date << " g" << i.Groupe << " c" << i.Classe << "}";
}

void NiveauDeClasse(uint32_t classe, uint32_t niveau) {
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(ModifierNiveauClasse(niveau));
}

} // namespace

// The course data of an entry: a class's course gives its class's level; a group's course the level
// its pupils' classes share over the entry's weeks, 0 once they differ (CLARA leaves 6A for 5B in
// week 6; LATIN mixes both classes unless they share a level); the date is the course's day in the
// entry's first week. Without a current entry, everything is 0.
TEST_F(CahiersDeTexte_, InfosDuCoursDeLEntree) {
    const uint32_t sixiemes = CreerNiveauModifiable("SIXIEMES"), cinquiemes = CreerNiveauModifiable("CINQUIEMES");
    ASSERT_TRUE(sixiemes && cinquiemes);
    NiveauDeClasse(e.sixieme, sixiemes);
    NiveauDeClasse(e.cinquieme, cinquiemes);
    using Q = essai::Quinzaine;
    ASSERT_TRUE(GroupeAjouterEleve(e.clara, e.g1, Q::Jour(1), Q::Jour(4, 7)));

    const uint32_t mardi = Entree(e.mardi, {3, 5});
    const uint32_t g1Avant = Entree(e.mercrediG1, {2});
    const uint32_t g1Apres = Entree(e.mercrediG1, {8});
    const uint32_t latin = Entree(e.vendrediLatin, {1});
    const uint32_t lundi5 = Entree(e.lundi5, {6});
    const struct {
        uint32_t Cahier;
        InfosCours Attendu;
    } cas[] = {
        {mardi, {mardi, e.maths, sixiemes, 0, e.sixieme, Q::Jour(15)}},
        {g1Avant, {g1Avant, e.maths, sixiemes, e.g1, 0, Q::Jour(9)}},
        {g1Apres, {g1Apres, e.maths, 0, e.g1, 0, Q::Jour(21, 10)}},
        {latin, {latin, e.matiereLatin, 0, e.latin, 0, Q::Jour(4)}},
        {lundi5, {lundi5, e.francais, cinquiemes, 0, e.cinquieme, Q::Jour(5, 10)}},
    };
    for (const auto& c : cas) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), c.Cahier));
        EXPECT_EQ(Infos(), c.Attendu) << c.Cahier;
        EXPECT_EQ(CahierDeTexteNumeroCourant(), c.Cahier);
    }
    NiveauDeClasse(e.cinquieme, sixiemes);
    ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), latin));
    EXPECT_EQ(Infos().Niveau, sixiemes) << "both classes of LATIN now share a level";
    SupprimerCahierDeTexte();
    ASSERT_EQ(CahierDeTexteNumeroCourant(), 0u);
    EXPECT_EQ(Infos(), InfosCours{});
}

// In teacher mode an entry is in the connected teacher's view when he teaches its course, historical
// or not; outside it, when some teacher of the course is not historical (a course without teacher
// never is). DUPONT teaches the Tuesday maths, LEROY the Monday French.
TEST_F(CahiersDeTexte_, EntreeDansLePerimetre) {
    const uint32_t mardi = Entree(e.mardi, {3});
    const uint32_t lundi = Entree(e.lundiA, {3});
    const uint32_t permanence = Entree(e.permanence, {5});
    const auto historique = [](uint32_t professeur, bool oui) {
        ASSERT_TRUE(StockageAllerAuRecord(UniteProfesseurs().Table(), professeur));
        ASSERT_TRUE(ModifierAttributHistoriqueProfesseur(oui));
    };
    historique(e.dupont, true);
    essai::ConnexionDonnees connexion;
    struct Cas {
        uint32_t Connecte, Cahier;
        bool Attendu;
    };
    const auto verifier = [&](std::initializer_list<Cas> cas) {
        for (const Cas& c : cas) {
            ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(c.Connecte)) << c.Connecte;
            ASSERT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), c.Cahier));
            EXPECT_EQ(CahierDeTexteDansPerimetre(), c.Attendu) << c.Connecte << " " << c.Cahier;
        }
    };
    verifier({{0, mardi, false}, {0, lundi, true}, {0, permanence, false}, {e.leroy, mardi, false}, {e.leroy, lundi, true},
              {e.martin, lundi, false}});
    connexion.QuitterModeEnseignant();
    historique(e.leroy, true);
    historique(e.dupont, false);
    verifier({{0, lundi, false}, {0, mardi, true}, {e.leroy, lundi, true}});
}

namespace {

// A teacher's routines write only the entries of her own courses, whatever screen calls them:
// LEROY (the Monday French) creates, changes and deletes none of DUPONT's Tuesday maths, nor moves
// her entry onto it; outside teacher mode every entry may be written. Nothing refused is stored.
TEST_F(CahiersDeTexte_, LeProfesseurNEcritQueDansSesCours) {
    const uint32_t mardi = Entree(e.mardi, {3}, "Maths");
    const uint32_t lundi = Entree(e.lundiA, {3}, "Francais");
    essai::ConnexionDonnees connexion;
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(e.leroy));
    EXPECT_TRUE(CoursPermisAuProfesseurConnecte(e.lundiA));
    EXPECT_FALSE(CoursPermisAuProfesseurConnecte(e.mardi));
    const uint32_t avant = StockageNombreRecords(UniteCahiersDeTexte().Table());
    EXPECT_FALSE(CreerCahierDeTexte("Intrus", e.mardi, Semaines({4})));
    EXPECT_EQ(StockageNombreRecords(UniteCahiersDeTexte().Table()), avant);
    const auto sur = [](uint32_t cahier) { EXPECT_TRUE(StockageAllerAuRecord(UniteCahiersDeTexte().Table(), cahier)); };
    sur(mardi);
    EXPECT_FALSE(ModifierTitreCahierDeTexte("Change"));
    sur(mardi);
    EXPECT_FALSE(ModifierPublicationCahierDeTexte(true));
    sur(mardi);
    SupprimerCahierDeTexte();
    sur(lundi);
    EXPECT_FALSE(ModifierCoursCahierDeTexte(e.mardi)) << "her entry is not moved onto another's course";
    sur(lundi);
    EXPECT_TRUE(ModifierTitreCahierDeTexte("Dictee"));
    EXPECT_EQ(LireEnregistrement<CahierDeTexte>(mardi)->Titre.Texte(), "Maths");
    EXPECT_EQ(LireEnregistrement<CahierDeTexte>(mardi)->Cours, e.mardi);
    EXPECT_EQ(LireEnregistrement<CahierDeTexte>(lundi)->Titre.Texte(), "Dictee");
    EXPECT_EQ(LireEnregistrement<CahierDeTexte>(lundi)->Cours, e.lundiA);
    ASSERT_TRUE(connexion.ConnecterProfesseurSansFenetre(0));
    EXPECT_TRUE(CoursPermisAuProfesseurConnecte(e.mardi));
    sur(mardi);
    EXPECT_TRUE(ModifierTitreCahierDeTexte("Geometrie"));
}

} // namespace
