// The infirmary visits and the boarding absences: their disk bytes read back with a pupil lost, the
// verifier's report, what a visit covers, the overlap rules of its changes, the counts, the orders
// refused and read back from a stream by class name, and a pupil's deletion taking both.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "OctetsHex.h"
#include "foundation/DateHeure.h"
#include "foundation/Erreurs.h"
#include "foundation/Serialisation.h"
#include "objectdb/TableauIndices.h"
#include "platform/rtl/Stream.h"
#include "recordstore/FormatsSerialisation.h"
#include "recordstore/NetQa.h"
#include "recordstore/TachesPlanifiees.h"
#include "tables/EssaiTables.h"
#include "tables/EtatBase.h"
#include "tables/FichierBasePourTables.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/temps/LibellesHeures.h"
#include "tables/temps/PlacesHoraires.h"
#include "tables/viescolaire/TvlAbsenceInternat.h"
#include "tables/viescolaire/TvlMotifAbsence.h"
#include "tables/viescolaire/TvlOrdresAbsenceInternat.h"
#include "tables/viescolaire/TvlOrdresPassageInfirmerie.h"
#include "tables/viescolaire/TvlPassageInfirmerie.h"

using namespace tvl;

namespace {

constexpr double kJourPassages = 45910; // a day of the year the fixture's calendar opens at 45900
constexpr double kMs = 1.0 / 86400000.0, kS = 1.0 / 86400.0;

double H(int heure, int minute) { return kJourPassages + EncoderHeure(heure, minute, 0, 0); }

std::vector<uint8_t> Double(double v) {
    std::vector<uint8_t> o(8);
    std::memcpy(o.data(), &v, 8);
    return o;
}

// The texts of an order's error, the default behaviour's root left out; empty on success. Owned.
std::string ErreurOrdre(TOrdreReseau* ordre) {
    std::unique_ptr<TOrdreReseau> garde(ordre);
    std::unique_ptr<TErreur> e(ordre->Traiter(nullptr));
    if (!e) return std::string();
    const std::string texte = TexteErreur(*e), racine = "TOrdreReseau.TraiterParDefaut\n";
    return texte.rfind(racine, 0) == 0 ? texte.substr(racine.size()) : texte;
}

class PassagesInfirmerie_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        essai::InstallerInterlocuteurLocal();
        CalendrierBase c = LireCalendrier();
        c.PremierJour = 45900;
        c.DernierJour = 45900 + 364;
        EcrireCalendrier(c);
        // a day of twenty half-hours from 8:00
        grille_.PlacesParHeure = 2;
        grille_.PlacesParJour = 20;
        grille_.HeuresParJour = 10;
        grille_.PremierePlaceApresMidi = 10;
        grille_.Debut = &debut_;
        grille_.Fin = &fin_;
        FichierBaseTables.GrilleHeures = [this] { return grille_; };
        CreerLibellesHeures();
        ConstruireLibellesHeures(8 / 24.0);
        durand = Eleve_("DURAND");
        martin = Eleve_("MARTIN");
    }
    void TearDown() override { essai::RendreBase(); }
    essai::GardeCrochet<FichierBasePourTables> entete_{FichierBaseTables};
    GrilleLibelles grille_;
    std::vector<LibellePlace> debut_{1}, fin_{1};
    static uint32_t Eleve_(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        e.Prenom.Affecter("Paul");
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    // A visit of the pupil, its return set when given; its record number.
    static uint32_t Passage(uint32_t eleve, double depart, double retour = 0) {
        EXPECT_TRUE(CreerPassageInfirmerie(eleve, depart));
        const uint32_t n = PassageInfirmerieNumeroCourant();
        if (retour > 0) {
            EXPECT_TRUE(ModifierHeureRetourPassageInfirmerie(retour));
        }
        return n;
    }
    static void SurEleve(uint32_t eleve) { StockageAllerAuRecord(UniteEleves().Table(), eleve); }
    static uint32_t IdentEleve(uint32_t eleve) { return LireEnregistrement<Eleve>(eleve)->Ident; }
    uint32_t durand = 0, martin = 0;
};

// The 112 bytes of a visit and the 24 of a boarding absence, written as the records stand; read back
// into empty tables, a pupil ident found nowhere reads as pupil 0, which the verifier reports and removes.
TEST_F(PassagesInfirmerie_, OctetsRelusEtElevePerdu) {
    const uint32_t n = Passage(durand, H(9, 0), H(9, 40));
    StockageAllerAuRecord(UnitePassagesInfirmerie().Table(), n);
    ASSERT_TRUE(ModifierAccompagnateurPassageInfirmerie(martin));
    ASSERT_TRUE(ModifierCommentairePassageInfirmerie(std::string(90, 'x')));
    ASSERT_TRUE(MotifAbsenceCreer("MALADIE"));
    const uint32_t motif = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
    ASSERT_TRUE(CreerAbsenceInternat(durand, motif, kJourPassages));
    FluxBaseMemoire passages, internat;
    PassagesInfirmerieEnregistrer(passages, nullptr);
    AbsencesInternatEnregistrer(internat, nullptr);
    const std::vector<uint8_t> attendu = essai::Disque(112).U32(0, 1).U32(4, IdentEleve(durand)).Octets(8, Double(H(9, 0)))
                                             .Octets(16, Double(H(9, 40))).U32(24, IdentEleve(martin)).Chaine(28, std::string(80, 'x'));
    EXPECT_EQ(passages.Octets(), attendu);
    const uint32_t identMotif = LireEnregistrement<MotifAbsence>(motif)->Ident;
    EXPECT_EQ(internat.Octets(),
              std::vector<uint8_t>(essai::Disque(24).U32(0, 1).U32(4, IdentEleve(durand)).U32(8, identMotif).Octets(16, Double(kJourPassages))));

    // read back with the pupil's ident lost
    std::vector<uint8_t> p = passages.Octets(), a = internat.Octets();
    p[4] = a[4] = 0x7F;
    PassagesInfirmerieDefinirTable();
    AbsencesInternatDefinirTable();
    FluxBaseMemoire fp(p), fa(a);
    PassagesInfirmerieCharger(fp, 1);
    AbsencesInternatCharger(fa, 1);
    ASSERT_TRUE(PassagesInfirmerieTrouverParIdent(1));
    EXPECT_EQ(PassageInfirmerieCourant().Eleve, 0u);
    EXPECT_EQ(PassageInfirmerieCourant().Accompagnateur, martin);
    EXPECT_EQ(PassageInfirmerieCourant().Commentaire.Texte(), std::string(80, 'x'));
    ASSERT_TRUE(AbsencesInternatTrouverParIdent(1));
    EXPECT_EQ(AbsenceInternatCourante().Eleve, 0u);
    EXPECT_EQ(AbsenceInternatCourante().Motif, motif);

    const auto verifier = [](TVerificateurNetQa& v) {
        TErreur* e = nullptr;
        EXPECT_FALSE(v.VerifierArticle(e));
        std::unique_ptr<TErreur> garde(e);
        return e ? TexteErreur(*e) : std::string();
    };
    TVerificateurPassageInfirmerie verificateur(UnitePassagesInfirmerie().IndexRegistre());
    ASSERT_TRUE(PassagesInfirmerieTrouverParIdent(1));
    EXPECT_EQ(verifier(verificateur), "V\xE9rification PassageInfirmerie : Perte r\xE9" "f\xE9rence \xE9l\xE8ve\nIdent = 1;El\xE8ve =  ;Heure d\xE9"
                                      "but = " + FormaterDateHeure("dd/mm hh:nn", H(9, 0)) + ";");
    TVerificateurAbsenceInternat verificateurInternat(UniteAbsencesInternat().IndexRegistre());
    ASSERT_TRUE(AbsencesInternatTrouverParIdent(1));
    EXPECT_EQ(verifier(verificateurInternat), "V\xE9rification AbsenceInternat : Perte r\xE9" "f\xE9rence \xE9l\xE8ve\nIdent = 1;El\xE8ve =  ;Heure d\xE9"
                                              "but = " + DateEnTexteCourt(kJourPassages) + ";");
    EXPECT_EQ(PassagesInfirmerieCompter(), 0u);
    EXPECT_EQ(AbsencesInternatCompter(), 0u);
}

// A stream cut inside a record refuses the load with a French message and adds nothing.
TEST_F(PassagesInfirmerie_, FluxTronqueRefuse) {
    for (TUniteTable* u : {&UnitePassagesInfirmerie(), &UniteAbsencesInternat()}) {
        FluxBaseMemoire flux(std::vector<uint8_t>(u->Description().TailleDisque * 2 - 3, 0));
        try {
            u->Charger(flux, 2);
            ADD_FAILURE() << u->Description().Tag;
        } catch (const EChargementBase& e) {
            EXPECT_EQ(std::string(e.what()), "Table " + u->Description().Tag + " : fichier tronqu\xE9");
        }
        EXPECT_EQ(u->Compter(), 0u) << u->Description().Tag;
    }
}

// What a visit covers of a place starting at 10:00 (the next one at 10:30), to the millisecond.
TEST(PassageCouvrePlace, MargeEtTolerance) {
    const double debut = 45910 + 10.0 / 24, suivante = 45910 + 10.5 / 24;
    const struct {
        const char* Cas;
        double Depart, Retour;
        bool Couvre;
    } cas[] = {
        {"inside", debut + 60 * kS, debut + 600 * kS, true},
        {"ends at the place's start", debut - 600 * kS, debut, false},
        {"ends one second into the place", debut - 600 * kS, debut + kS, true},
        {"ends just under a ms past the second", debut - 600 * kS, debut + kS + 0.9 * kMs, true},
        {"leaves at the last second", suivante - kS, suivante + 600 * kS, true},
        {"leaves a ms inside the last second", suivante - kS + 0.5 * kMs, suivante + 600 * kS, true},
        {"leaves within the last second", suivante - kS + 2 * kMs, suivante + 600 * kS, false},
        {"zero length at the start", debut, debut, true},
        {"zero length before the start", debut - kS, debut - kS, false},
        {"no return, left inside", debut + 60 * kS, 0, true},
        {"no return, left before", debut - 60 * kS, 0, false},
        {"back before it left", debut + 60 * kS, debut - 60 * kS, true},
    };
    for (const auto& k : cas) EXPECT_EQ(PassageCouvrePlace(k.Depart, k.Retour, debut, suivante), k.Couvre) << k.Cas;
}

// The pupil's visits counted in [from, to]: one not back yet counts only when it left in it.
TEST_F(PassagesInfirmerie_, ComptesDansLaPeriode) {
    Passage(durand, H(8, 0), H(8, 30));
    Passage(durand, H(9, 0));           // not back
    Passage(durand, H(10, 0), H(10, 0)); // of no length
    Passage(durand, H(11, 0), H(12, 0));
    Passage(martin, H(9, 0), H(9, 10));
    SurEleve(durand);
    const struct {
        double De, A;
        uint32_t N;
    } cas[] = {
        {H(0, 0), H(23, 0), 4}, {H(8, 0), H(8, 30), 1}, {H(8, 1), H(23, 0), 3},
        // the visit not back, left after the period, is not in it
        {H(8, 0), H(8, 45), 1}, {H(9, 0), H(9, 0), 1},  {H(10, 0), H(10, 0), 1}, {H(11, 0), H(11, 59), 0},
    };
    for (const auto& k : cas) EXPECT_EQ(EleveCompterPassagesInfirmerie(k.De, k.A), k.N) << FormaterDateHeure("hh:nn", k.De) << "-" << FormaterDateHeure("hh:nn", k.A);
    SurEleve(martin);
    EXPECT_EQ(EleveCompterPassagesInfirmerie(H(0, 0), H(23, 0)), 1u);
}

// A visit's length as the lists show it: minutes under the hour, hours and two-digit minutes beyond,
// "?" while the pupil is not back.
TEST_F(PassagesInfirmerie_, TexteDeLaDuree) {
    const struct {
        double Depart, Retour;
        const char* Texte;
    } cas[] = {{H(9, 5), H(9, 40), "35min"}, {H(10, 0), H(11, 5), "1h05"}, {H(12, 0), H(14, 0), "2h00"}, {H(15, 0), 0, "?"}};
    for (const auto& k : cas) {
        Passage(durand, k.Depart, k.Retour);
        EXPECT_EQ(PassageInfirmerieTexteDuree(), k.Texte) << FormaterDateHeure("hh:nn", k.Depart);
    }
}

// Changes of a visit between two others of the pupil (8:00-8:30 and 10:00, not back); a refused
// change builds no order and leaves the visit as it was.
TEST_F(PassagesInfirmerie_, ChevauchementsDesChangements) {
    Passage(durand, H(8, 0), H(8, 30));
    Passage(durand, H(10, 0));
    Passage(martin, H(9, 0), H(9, 20));
    const struct {
        const char* Cas;
        bool Depart;
        double Valeur;
        bool Permis;
    } cas[] = {
        {"departure later up to the return", true, H(9, 30), true},
        {"departure past the return", true, H(9, 31), false},
        {"departure earlier into the first visit", true, H(8, 20), false},
        {"departure earlier to its end", true, H(8, 30), true},
        {"return cleared", false, 0, true},
        {"return earlier, still after the departure", false, H(9, 5), true},
        {"return before the departure", false, H(8, 50), false},
        {"return later onto the visit not back", false, H(10, 1), false},
        {"return later up to it", false, H(10, 0), true},
    };
    for (const auto& k : cas) {
        const uint32_t n = Passage(durand, H(9, 0), H(9, 30));
        essai::Journal journal;
        StockageAllerAuRecord(UnitePassagesInfirmerie().Table(), n);
        const bool fait = k.Depart ? ModifierHeureDepartPassageInfirmerie(k.Valeur) : ModifierHeureRetourPassageInfirmerie(k.Valeur);
        EXPECT_EQ(fait, k.Permis) << k.Cas;
        const PassageInfirmerie r = *LireEnregistrement<PassageInfirmerie>(n);
        EXPECT_EQ(k.Depart ? r.HeureDepart : r.HeureRetour, k.Permis ? k.Valeur : k.Depart ? H(9, 0) : H(9, 30)) << k.Cas;
        if (!k.Permis) {
            EXPECT_EQ(journal.Texte(), "") << k.Cas << ": no order";
        }
        ASSERT_TRUE(SupprimerPassageInfirmerieNumero(n));
    }
}

// A visit leaving when another of the pupil's leaves, or while one is on, is refused and the
// counter keeps its value; the order itself refuses them too, for a station that checked too early.
TEST_F(PassagesInfirmerie_, CreationsRefusees) {
    Passage(durand, H(8, 0), H(8, 30));
    Passage(durand, H(10, 0));
    const uint32_t compteur = UnitePassagesInfirmerie().Compteur();
    for (double depart : {H(8, 0), H(8, 10), H(10, 0)}) {
        EXPECT_FALSE(CreerPassageInfirmerie(durand, depart)) << FormaterDateHeure("hh:nn", depart);
        EXPECT_EQ(ErreurOrdre(new TOrdreCreerPassageInfirmerie(durand, depart)), "Impossible de cr\xE9" "er le PassageInfirmerie");
        EXPECT_EQ(UnitePassagesInfirmerie().Compteur(), compteur);
    }
    EXPECT_EQ(PassagesInfirmerieCompter(), 2u);
    // at the first visit's return, by another pupil, or with no pupil
    EXPECT_TRUE(CreerPassageInfirmerie(durand, H(8, 30)));
    EXPECT_TRUE(CreerPassageInfirmerie(martin, H(8, 10)));
    EXPECT_EQ(ErreurOrdre(new TOrdreCreerPassageInfirmerie(0, H(7, 0))), "l'\xE9l\xE8ve n'existe pas!");

    // a second boarding absence of the day is refused the same way; a reason gone is none
    ASSERT_TRUE(CreerAbsenceInternat(durand, 0, kJourPassages));
    const uint32_t compteurInternat = UniteAbsencesInternat().Compteur();
    EXPECT_FALSE(CreerAbsenceInternat(durand, 0, kJourPassages));
    EXPECT_EQ(ErreurOrdre(new TOrdreCreerAbsenceInternat(durand, kJourPassages, 0)), "Impossible de cr\xE9" "er le AbsenceInternat");
    EXPECT_EQ(UniteAbsencesInternat().Compteur(), compteurInternat);
    ASSERT_TRUE(MotifAbsenceCreer("MALADIE"));
    const uint32_t motif = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
    auto* ordre = new TOrdreCreerAbsenceInternat(durand, kJourPassages + 1, motif);
    ASSERT_TRUE(MotifsAbsenceSupprimerParNumero(motif));
    EXPECT_EQ(ErreurOrdre(ordre), "");
    ASSERT_TRUE(AbsencesInternatTrouverEleveDate(durand, kJourPassages + 1));
    EXPECT_EQ(AbsenceInternatCourante().Motif, 0u);
    SurEleve(durand);
    EXPECT_EQ(EleveCompterAbsencesInternat(kJourPassages, kJourPassages + 1), 2u) << "both ends included";
    EXPECT_EQ(EleveCompterAbsencesInternat(kJourPassages + 0.5, kJourPassages + 1), 1u);
}

// A deletion that fails answers a failure, never a success; an array deletion reports each record
// that could not go and goes on with the others.
TEST_F(PassagesInfirmerie_, SuppressionsEchouees) {
    StockageAllerAuRecord(UnitePassagesInfirmerie().Table(), 0);
    EXPECT_EQ(SupprimerPassageInfirmerie(), IssueOrdre::Echoue) << "no current visit";
    EXPECT_EQ(SupprimerAbsenceInternat(), IssueOrdre::Echoue) << "no current absence";
    const uint32_t a = Passage(durand, H(8, 0), H(8, 30)), b = Passage(durand, H(9, 0));
    EXPECT_EQ(ErreurOrdre(new TOrdreSupprimerPassageInfirmerie(99)), "Impossible de supprimer un article inexistant (TOrdreSupprimerPassageInfirmerie)");
    EXPECT_TRUE(SupprimerTableauPassagesInfirmerie({}));
    StockageAllerAuRecord(UnitePassagesInfirmerie().Table(), a);
    EXPECT_EQ(SupprimerPassageInfirmerie(), IssueOrdre::Reussi);
    EXPECT_FALSE(SupprimerPassageInfirmerieNumero(a));
    EXPECT_TRUE(SupprimerTableauPassagesInfirmerie({b}));
    EXPECT_EQ(PassagesInfirmerieCompter(), 0u);
}

// Every order class of both tables read back by its class name from a request stream, as a peer
// sends it, and carried out: the same records as the orders made here.
TEST_F(PassagesInfirmerie_, OrdresRelusParNomDeClasse) {
    const auto relire = [](TOrdreReseau* ordre) {
        std::unique_ptr<TOrdreReseau> garde(ordre);
        rtl::MemoryStream ecrit;
        TBinaryFormatter f(&ecrit);
        f.EcrireObjet(ordre, TFSModeRequete::Classe());
        rtl::MemoryStream lu(ecrit.Bytes());
        TBinaryFormatter g(&lu);
        TObjet* o = g.LireObjet(nullptr);
        auto* relu = dynamic_cast<TOrdreReseau*>(o);
        EXPECT_NE(relu, nullptr) << ordre->ClassName();
        if (!relu) delete o;
        return relu;
    };
    const char* const noms[] = {"TOrdreCreerAbsenceInternat", "TOrdreModifierDateAbsenceInternat", "TOrdreModifierMotifAbsenceInternat",
                                "TOrdreSupprimerAbsenceInternat", "TOrdreSupprimerTableauAbsenceInternat",
                                "TOrdreCreerPassageInfirmerie", "TOrdreModifierHeureDepartPInfirmerie", "TOrdreModifierHeureRetourPInfirmerie",
                                "TOrdreModifierAccompagnateurInfirmerie", "TOrdreModifierCommentaireInfirmerie",
                                "TOrdreSupprimerPassageInfirmerie", "TOrdreSupprimerTableauPassageInfirmerie"};
    for (const char* nom : noms) EXPECT_NE(TGestionnaireNomsDeClasse::ClasseParNom(nom), nullptr) << nom;

    ASSERT_EQ(ErreurOrdre(relire(new TOrdreCreerPassageInfirmerie(durand, H(9, 0)))), "");
    ASSERT_TRUE(PassagesInfirmerieTrouverParIdent(1));
    const uint32_t n = PassageInfirmerieNumeroCourant();
    EXPECT_EQ(ErreurOrdre(relire(new TOrdreModifierHeureDepartPInfirmerie(n, H(9, 5)))), "");
    EXPECT_EQ(ErreurOrdre(relire(new TOrdreModifierHeureRetourPInfirmerie(n, H(9, 40)))), "");
    EXPECT_EQ(ErreurOrdre(relire(new TOrdreModifierAccompagnateurInfirmerie(n, martin))), "");
    EXPECT_EQ(ErreurOrdre(relire(new TOrdreModifierCommentaireInfirmerie(n, "Mal de t\xEAte"))), "");
    PassageInfirmerie r = *LireEnregistrement<PassageInfirmerie>(n);
    EXPECT_EQ(r.Eleve, durand);
    EXPECT_EQ(r.HeureDepart, H(9, 5));
    EXPECT_EQ(r.HeureRetour, H(9, 40));
    EXPECT_EQ(r.Accompagnateur, martin);
    EXPECT_EQ(r.Commentaire.Texte(), "Mal de t\xEAte");
    StockageAllerAuRecord(UnitePassagesInfirmerie().Table(), n);
    EXPECT_EQ(PassageInfirmerieLibelle(), "Le " + FormaterDateHeure("dd/mm", H(9, 5)) + " de 09h05 \xE0 09h40");
    EXPECT_EQ(ErreurOrdre(relire(new TOrdreSupprimerPassageInfirmerie(n))), "");
    Passage(durand, H(11, 0));
    auto* idents = new TTableauIndices(16);
    idents->AjouterEnFin(2);
    EXPECT_EQ(ErreurOrdre(relire(new TOrdreSupprimerTableauPassageInfirmerie(idents))), "");
    EXPECT_EQ(PassagesInfirmerieCompter(), 0u);

    ASSERT_TRUE(MotifAbsenceCreer("MALADIE"));
    const uint32_t motif = StockageNumeroRecordCourant(UniteMotifsAbsence().Table());
    ASSERT_EQ(ErreurOrdre(relire(new TOrdreCreerAbsenceInternat(durand, kJourPassages, 0))), "");
    ASSERT_TRUE(AbsencesInternatTrouverParIdent(1));
    const uint32_t a = AbsenceInternatNumeroCourant();
    EXPECT_EQ(ErreurOrdre(relire(new TOrdreModifierDateAbsenceInternat(a, kJourPassages + 2))), "");
    EXPECT_EQ(ErreurOrdre(relire(new TOrdreModifierMotifAbsenceInternat(a, motif))), "");
    EXPECT_EQ(LireEnregistrement<AbsenceInternat>(a)->Date, kJourPassages + 2);
    EXPECT_EQ(LireEnregistrement<AbsenceInternat>(a)->Motif, motif);
    EXPECT_EQ(ErreurOrdre(relire(new TOrdreSupprimerAbsenceInternat(a))), "");
    ASSERT_TRUE(CreerAbsenceInternat(durand, 0, kJourPassages));
    auto* identsInternat = new TTableauIndices(16);
    identsInternat->AjouterEnFin(AbsenceInternatCourante().Ident);
    EXPECT_EQ(ErreurOrdre(relire(new TOrdreSupprimerTableauAbsenceInternat(identsInternat))), "");
    EXPECT_EQ(AbsencesInternatCompter(), 0u);
}

// A pupil's deletion takes his visits and boarding absences, and leaves the others'.
TEST_F(PassagesInfirmerie_, SuppressionDeLEleve) {
    Passage(durand, H(8, 0), H(8, 30));
    Passage(durand, H(9, 0));
    Passage(martin, H(8, 0));
    ASSERT_TRUE(CreerAbsenceInternat(durand, 0, kJourPassages));
    ASSERT_TRUE(CreerAbsenceInternat(martin, 0, kJourPassages));
    SurEleve(durand);
    SupprimerEleve();
    EXPECT_EQ(PassagesInfirmerieCompter(), 1u);
    EXPECT_EQ(PassagesInfirmerieDeLEleve(martin).size(), 1u);
    EXPECT_EQ(AbsencesInternatCompter(), 1u);
    EXPECT_TRUE(AbsencesInternatTrouverEleveDate(martin, kJourPassages));
}

// The day's bounds: a visit before the start or after the end goes, one across a bound is cut there;
// one not back yet, leaving after the end, has no return to cut and stays.
TEST_F(PassagesInfirmerie_, BornesDeLaJournee) {
    const uint32_t avant = Passage(durand, H(7, 0), H(7, 30)), travers = Passage(durand, H(7, 30), H(9, 0)),
                   ouvert = Passage(durand, H(6, 0)), tard = Passage(martin, H(17, 0), H(23, 0)),
                   apres = Passage(martin, H(23, 30)), apresRevenu = Passage(durand, H(23, 0), H(23, 30));
    const double debut = ConvertirPlaceEnDateHeure(0, false) - ConvertirPlaceEnDate(0);
    ASSERT_GT(debut, EncoderHeure(7, 30, 0, 0)) << "the grid starts after 7:30";
    PassagesInfirmerieAjusterALaGrille();
    EXPECT_FALSE(LireEnregistrement<PassageInfirmerie>(avant));
    EXPECT_FALSE(LireEnregistrement<PassageInfirmerie>(ouvert));
    EXPECT_EQ(LireEnregistrement<PassageInfirmerie>(travers)->HeureDepart, kJourPassages + debut);
    const double fin = ConvertirPlaceEnDateHeure(uint32_t(PlacesParJourGrille() - 1), true) - ConvertirPlaceEnDate(0);
    ASSERT_LT(fin, EncoderHeure(23, 0, 0, 0));
    EXPECT_EQ(LireEnregistrement<PassageInfirmerie>(tard)->HeureRetour, kJourPassages + fin);
    EXPECT_FALSE(LireEnregistrement<PassageInfirmerie>(apresRevenu));
    ASSERT_TRUE(LireEnregistrement<PassageInfirmerie>(apres));
    EXPECT_EQ(LireEnregistrement<PassageInfirmerie>(apres)->HeureDepart, H(23, 30));
    // the day's end moved to 17:00: the visit leaving then goes
    PassagesInfirmerieAvancerFinJournee(EncoderHeure(17, 0, 0, 0));
    EXPECT_FALSE(LireEnregistrement<PassageInfirmerie>(tard));
    EXPECT_TRUE(LireEnregistrement<PassageInfirmerie>(travers));
}

// The mid-day at 12:00: a visit on a day whose morning is closed goes to the afternoon, one on a
// day whose afternoon is closed to the morning; one on an open day stays.
TEST_F(PassagesInfirmerie_, MiJourneeSuivie) {
    CalendrierBase c = LireCalendrier();
    c.DemiJournees.fill(1);
    c.DemiJournees[2 * 2] = 0;     // Wednesday morning
    c.DemiJournees[2 * 3 + 1] = 0; // Thursday afternoon
    EcrireCalendrier(c);
    ASSERT_EQ(JourDeLaSemaine(kJourPassages), 4) << "a Wednesday";
    const uint32_t matin = Passage(durand, H(9, 0), H(9, 30)), apresMidi = Passage(durand, H(13, 0) + 1, H(14, 0) + 1),
                   ouvert = Passage(durand, H(13, 0) + 2, H(14, 0) + 2);
    PassagesInfirmerieSuivreMiJournee(EncoderHeure(12, 0, 0, 0));
    const double minute = 1.0 / 1440;
    EXPECT_EQ(LireEnregistrement<PassageInfirmerie>(matin)->HeureDepart, H(12, 0));
    EXPECT_NEAR(LireEnregistrement<PassageInfirmerie>(matin)->HeureRetour, H(12, 0) + minute, 1e-9);
    EXPECT_NEAR(LireEnregistrement<PassageInfirmerie>(apresMidi)->HeureDepart, H(12, 0) + 1 - minute, 1e-9);
    EXPECT_EQ(LireEnregistrement<PassageInfirmerie>(apresMidi)->HeureRetour, H(12, 0) + 1);
    EXPECT_EQ(LireEnregistrement<PassageInfirmerie>(ouvert)->HeureDepart, H(13, 0) + 2);
    EXPECT_EQ(LireEnregistrement<PassageInfirmerie>(ouvert)->HeureRetour, H(14, 0) + 2);
}

} // namespace
