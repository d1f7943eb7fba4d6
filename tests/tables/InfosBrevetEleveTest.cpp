// The pupils' national-exam information: the 20-byte image, the B2I evaluation and the pupil's
// holder byte following each other, the changes of a set of pupils, a class joining or leaving the
// level "3EME", the pupil's first language, and the verifier removing one lost record per run.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "GardeCrochet.h"
#include "OctetsHex.h"
#include "foundation/Erreurs.h"
#include "foundation/LongSet.h"
#include "recordstore/ControlesPourDonnees.h"
#include "recordstore/Stockage.h"
#include "tables/AdministrationPourDonnees.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/CatalogueTables.h"
#include "tables/EtatBase.h"
#include "tables/EssaiTables.h"
#include "tables/Referentiels.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/notes/TvlInfosBrevetEleve.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"
#include "tables/personnes/TvlMutateursEleve.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationMatiereEleve.h"
#include "tables/services/TvlService.h"

using namespace tvl;

namespace {

// Day number on which the school year of these tests starts; with +364 as the last day, both
// included, it lasts 365 days.
constexpr double kIbeDebut = 45900;

// Every test starts from three pupils in class 3A, at level 4EME, with English as the only subject
// taught. The level matters: no exam record exists until a test creates one or moves the class to
// 3EME.
class InfosBrevet : public ::testing::Test {
protected:
    // Each creation leaves its record current, so its number has to be read before the next
    // creation in the same table. The calendar comes first because the pupils' stays in the class
    // use its bounds.
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        CalendrierBase c = LireCalendrier();
        c.PremierJour = kIbeDebut;
        c.DernierJour = kIbeDebut + 364;
        EcrireCalendrier(c);
        ASSERT_TRUE(NiveauxCreer("3EME", true));
        troisieme = NumeroCourant(UniteNiveaux());
        ASSERT_TRUE(NiveauxCreer("4EME", true));
        quatrieme = NumeroCourant(UniteNiveaux());
        // English and German both hang from this LV1 entry and are therefore first-language
        // candidates; history is created with 0 and is not.
        ASSERT_TRUE(MetaMatieresCreer("LV1", "Langue vivante 1", 1));
        const uint32_t lv1 = NumeroCourant(UniteMetaMatieres());
        ASSERT_TRUE(CreerMatiere("Anglais", "ANG", lv1, 0xFFFF, false));
        anglais = NumeroCourant(UniteMatieres());
        ASSERT_TRUE(CreerMatiere("Allemand", "ALL", lv1, 0xFFFF, false));
        allemand = NumeroCourant(UniteMatieres());
        ASSERT_TRUE(CreerMatiere("Histoire", "HG", 0, 0xFFFF, false));
        histoire = NumeroCourant(UniteMatieres());
        ASSERT_TRUE(CreerClasse("3A"));
        classe = NumeroCourant(UniteClasses());
        // Acts on the class just created, which is still the current one.
        ASSERT_TRUE(ModifierNiveauClasse(quatrieme));
        for (const char* nom : {"ARNAUD", "BLANC", "COLIN"}) {
            eleves.push_back(IbeEleve(nom));
            ASSERT_TRUE(CreerRelationClasseEleve(classe, eleves.back(), kIbeDebut, kIbeDebut + 364));
        }
        IbeService(anglais);
    }
    void TearDown() override { essai::RendreBase(); }

    // Creates the pupil directly through the table unit with nothing but a name: no class and no
    // exam record. Returns the record number.
    static uint32_t IbeEleve(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return NumeroCourant(UniteEleves());
    }
    // Services are created in the order of the calls, and the first-language test relies on
    // English being there before German.
    void IbeService(uint32_t matiere) {
        Service s;
        ServicesInitialiserEnregistrement(s);
        s.Classe = classe;
        s.Matiere = matiere;
        EXPECT_TRUE(UniteServices().Creer(&s, CM_CREER_SERVICE));
    }
    static bool IbeSur(uint32_t eleve) { return StockageAllerAuRecord(UniteEleves().Table(), eleve); }
    // 0xFF comes back when the pupil can't be reached, a value none of the tests expects.
    static uint8_t IbeTitulaire(uint32_t eleve) {
        uint8_t n = 0xFF;
        SurEnregistrement(UniteEleves(), eleve, [&] { n = EleveCourant().NiveauB2I; });
        return n;
    }
    // Reads the second 32-bit word of the record buffer as the ident, so it suits only tables laid
    // out that way, such as the pupils and subjects it is used on. An unreachable record gives 0.
    static uint32_t IbeIdent(TUniteTable& u, uint32_t n) {
        uint32_t ident = 0;
        SurEnregistrement(u, n, [&] { ident = reinterpret_cast<const uint32_t*>(u.Tampon())[1]; });
        return ident;
    }
    // The caller owns the set returned and has to release it with LongSetLiberer.
    static LongSet IbeEnsemble(const std::vector<uint32_t>& v) {
        LongSet s{};
        LongSetInitialiser(s);
        for (uint32_t e : v) LongSetAjouter(e, s);
        return s;
    }

    // These are record numbers, not idents; the disk images below have to convert them with
    // IbeIdent.
    uint32_t troisieme = 0, quatrieme = 0, anglais = 0, allemand = 0, histoire = 0, classe = 0;
    std::vector<uint32_t> eleves;
};

TEST_F(InfosBrevet, ImageDe20OctetsEtLectureTronquee) {
    ASSERT_TRUE(CreerInfosBrevetEleve(eleves[1], anglais));
    // Three different values, 3, 2 and 4, so that two bytes written in each other's place would
    // show.
    ASSERT_TRUE(ModifierEvaluationA2InfosBrevet(3));
    ASSERT_TRUE(ModifierAvisBrevetInfosBrevet(2));
    ASSERT_TRUE(ModifierEvaluationB2IInfosBrevet(4));
    FluxBaseMemoire flux;
    InfosBrevetEleveEnregistrer(flux, nullptr);
    // Four 32-bit words (record ident, pupil, A2 subject, optional subject), then one byte each
    // for A2, B2I and the opinion. Byte 19 stays 0. Pupil and subjects are written by ident.
    const std::vector<uint8_t> attendu = essai::Disque(20)
                                             .U32(0, 1)
                                             .U32(4, IbeIdent(UniteEleves(), eleves[1]))
                                             .U32(8, IbeIdent(UniteMatieres(), anglais))
                                             .U32(12, 0)
                                             .Octet(16, 3)
                                             .Octet(17, 4)
                                             .Octet(18, 2);
    EXPECT_EQ(flux.Octets(), attendu);

    // Read back: the optional subject comes through, an unknown subject ident becomes 0 and byte 19
    // is not kept.
    std::vector<uint8_t> lu = essai::Disque(20)
                                  .U32(0, 7)
                                  .U32(4, IbeIdent(UniteEleves(), eleves[2]))
                                  .U32(8, 9999)
                                  .U32(12, IbeIdent(UniteMatieres(), histoire))
                                  .Octet(16, 1)
                                  .Octet(17, 2)
                                  .Octet(18, 1)
                                  .Octet(19, 0xAB);
    // Defining the table again empties it, so that the record found next can only come from the
    // load.
    InfosBrevetEleveDefinirTable();
    FluxBaseMemoire entree(lu);
    InfosBrevetEleveCharger(entree, 1);
    ASSERT_TRUE(InfosBrevetEleveChercher(eleves[2]));
    const InfosBrevetEleve& r = InfosBrevetEleveCourant();
    EXPECT_EQ(r.Ident, 7u);
    EXPECT_EQ(r.MatiereA2, 0u);
    EXPECT_EQ(r.MatiereOptionnelle, histoire);
    EXPECT_EQ(r.EvaluationA2, 1);
    EXPECT_EQ(r.EvaluationB2I, 2);
    EXPECT_EQ(r.AvisBrevet, 1);
    // Loading brings ident 7 without any creation. The counter has to catch up with it, or a later
    // creation could hand out an ident already in use.
    InfosBrevetEleveAjusterCompteur();
    EXPECT_EQ(UniteInfosBrevetEleve().Compteur(), 7u);

    // A second record cut short: the load fails and the table keeps what it held.
    std::vector<uint8_t> court = lu;
    // Two records are announced but the stream has 20 + 12 = 32 bytes, eight short of the forty
    // needed.
    court.insert(court.end(), lu.begin(), lu.begin() + 12);
    FluxBaseMemoire tronque(court);
    EXPECT_THROW(InfosBrevetEleveCharger(tronque, 2), EChargementBase);
    EXPECT_EQ(InfosBrevetEleveCompter(), 1u);
}

TEST_F(InfosBrevet, LibellesEtCodes) {
    // Courts is what the hook will answer: short codes instead of full labels. The two code
    // columns must not depend on it.
    struct Cas {
        uint8_t Valeur;
        bool Courts;
        const char *A2, *B2I, *Avis, *CodeA2, *CodeB2I;
    };
    // The scales differ: 4 means "not evaluated" for B2I but nothing for A2, and 3 has no meaning
    // for the opinion. A value out of range, such as 9, reads like 0.
    const Cas cas[] = {
        {1, false, "Niveau A2 valid\xE9", "B2I valid\xE9", "Favorable", "MS", "MS"},
        {1, true, "MS", "MS", "Favorable", "MS", "MS"},
        {2, false, "Niveau A2 partiel", "B2I partiel", "Doit faire ses preuves", "ME", "ME"},
        {3, true, "AB", "AB", "Non rempli", "AB", "AB"},
        {4, false, "Non rempli", "Non \xE9valu\xE9", "Non rempli", "", "MN"},
        {4, true, "Non rempli", "MN", "Non rempli", "", "MN"},
        {0, false, "Non rempli", "Non rempli", "Non rempli", "", ""},
        {9, false, "Non rempli", "Non rempli", "Non rempli", "", ""},
    };
    essai::GardeCrochet<AdministrationPourDonnees> garde(AdministrationDonnees);
    for (const Cas& c : cas) {
        // Set again on each turn because the lambda refers to the current case.
        AdministrationDonnees.NomenclatureNotanet = [&] { return c.Courts; };
        std::string a2, b2i, avis;
        LibelleEvaluationA2(c.Valeur, true, a2);
        LibelleEvaluationB2I(c.Valeur, true, b2i);
        LibelleAvisBrevet(c.Valeur, true, avis);
        EXPECT_EQ(a2, c.A2) << int(c.Valeur) << c.Courts;
        EXPECT_EQ(b2i, c.B2I) << int(c.Valeur) << c.Courts;
        EXPECT_EQ(avis, c.Avis) << int(c.Valeur);
        EXPECT_EQ(CodeEvaluationA2(c.Valeur), c.CodeA2);
        EXPECT_EQ(CodeEvaluationB2I(c.Valeur), c.CodeB2I);
        // The flag decides what a value without a label gives: "Non rempli" when true, an empty
        // text when false.
        LibelleEvaluationA2(c.Valeur, false, a2);
        if (std::string(c.A2) == "Non rempli") {
            EXPECT_EQ(a2, "") << "no label without the flag";
        }
    }
}

// The B2I evaluation and the pupil's holder byte (2 holder, 1 not holder) follow each other once.
TEST_F(InfosBrevet, EvaluationB2IEtTitulaire) {
    // Depart is the evaluation already held, Nouvelle the one asked for, Ecrit whether a write is
    // expected and Titulaire the holder byte afterwards.
    struct Cas {
        uint8_t Depart, Nouvelle;
        bool Ecrit;
        uint8_t Titulaire;
    };
    const Cas cas[] = {
        {2, 1, true, 2},  // complete: holder
        {1, 3, true, 1},  // absent: not holder
        {0, 2, true, 1},  // partial: not holder
        {1, 1, false, 7}, // the same value: nothing written, the holder byte untouched
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(IbeSur(eleves[0]));
        // 7 is neither holder nor non-holder, so if it is still there afterwards, nothing has
        // written the byte.
        ASSERT_TRUE(ModifierChampEleve(ChampEleve::TitulaireB2I, 7u));
        // The record is made on the first turn only; the following ones reuse it.
        if (!InfosBrevetEleveChercher(eleves[0])) {
            ASSERT_TRUE(CreerInfosBrevetEleve(eleves[0], 0));
        }
        // The starting value is put straight into the buffer and stored. Going through the
        // modifier would also change the holder byte and wipe out the 7.
        InfosBrevetEleve image = InfosBrevetEleveCourant();
        image.EvaluationB2I = c.Depart;
        std::memcpy(UniteInfosBrevetEleve().Tampon(), &image, sizeof image);
        StockageModifierRecord(UniteInfosBrevetEleve().Table());
        // Opened after the preparation, so that it holds only what the change under test writes.
        essai::Journal journal;
        essai::Journal::Observee = &UniteInfosBrevetEleve();
        EXPECT_EQ(ModifierEvaluationB2IInfosBrevet(c.Nouvelle), c.Ecrit) << int(c.Depart) << "->" << int(c.Nouvelle);
        EXPECT_EQ(IbeTitulaire(eleves[0]), c.Titulaire) << int(c.Depart) << "->" << int(c.Nouvelle);
        // A refused change must leave no trace in the journal, and an accepted one must leave
        // some.
        EXPECT_EQ(journal.Texte().empty(), !c.Ecrit);
    }
    // The pupil's side: becoming a holder completes his evaluation; no record, nothing made.
    ASSERT_TRUE(InfosBrevetEleveChercher(eleves[0]));
    // Brings the evaluation to partial and the holder byte to 1, so that the change made next from
    // the pupil's side has something to alter in both.
    ASSERT_TRUE(ModifierEvaluationB2IInfosBrevet(2));
    EXPECT_EQ(IbeTitulaire(eleves[0]), 1);
    ASSERT_TRUE(ModifierTitulaireB2IEleveParHandle(eleves[0], 2));
    ASSERT_TRUE(InfosBrevetEleveChercher(eleves[0]));
    EXPECT_EQ(InfosBrevetEleveCourant().EvaluationB2I, 1);
    // The change is accepted for a pupil without an exam record, and none is created for him.
    ASSERT_TRUE(ModifierTitulaireB2IEleveParHandle(eleves[1], 2));
    EXPECT_FALSE(InfosBrevetEleveChercher(eleves[1]));
}

TEST_F(InfosBrevet, EnsemblesDEleves) {
    // Counts how often the progress display is asked for: it must stay at 0 for a single pupil and
    // reach 1 for three.
    int montres = 0;
    essai::GardeCrochet<ControlesPourDonnees> controles(ControlesDonnees);
    ControlesDonnees.Attente.Montrer = [&](const std::string&, uint32_t) { ++montres; };
    // One pupil: no counter; the record is made with no A2 subject, which the verifier accepts.
    LongSet un = IbeEnsemble({eleves[0]});
    // The set goes in as the pupils to treat and comes out as those really changed, which is why
    // its size is checked after each call.
    AffecterEvaluationA2Eleves(un, 1);
    EXPECT_EQ(montres, 0);
    EXPECT_EQ(un.Nombre, 1u);
    ASSERT_TRUE(InfosBrevetEleveChercher(eleves[0]));
    EXPECT_EQ(InfosBrevetEleveCourant().MatiereA2, 0u);
    EXPECT_EQ(InfosBrevetEleveCourant().EvaluationA2, 1);
    // The verifier judges the current record, here the one just found. True means accepted, with
    // the error left null.
    TVerificateurInfosBrevetEleve verificateur(UniteInfosBrevetEleve().IndexRegistre());
    TErreur* erreur = nullptr;
    EXPECT_TRUE(verificateur.VerifierArticle(erreur));
    EXPECT_EQ(erreur, nullptr);

    // Three pupils: the counter shows; B2I at the value a pupil holds already leaves him out.
    LongSet trois = IbeEnsemble(eleves);
    // None of the three holds B2I 1 yet, so all of them stay in the set, and the two without a
    // record receive one.
    AffecterEvaluationB2IEleves(trois, 1);
    EXPECT_EQ(montres, 1);
    EXPECT_EQ(trois.Nombre, 3u);
    LongSet encore = IbeEnsemble(eleves);
    // Puts one pupil back to 2, so that he alone differs from the value 1 applied next.
    ASSERT_TRUE(IbeSur(eleves[1]));
    ASSERT_TRUE(AffecterEvaluationB2IEleveCourant(2));
    AffecterEvaluationB2IEleves(encore, 1);
    EXPECT_EQ(encore.Nombre, 1u);
    // The set counts its elements from 1, so this is the first and only one left.
    EXPECT_EQ(encore[1], eleves[1]);
    LongSet vide{};
    LongSetInitialiser(vide);
    // An empty set is accepted and stays empty.
    AffecterAvisBrevetEleves(vide, 1);
    EXPECT_EQ(vide.Nombre, 0u);

    // The values held, as a set, and the common A2 subject.
    LongSet tous = IbeEnsemble(eleves);
    // Bit n is set when a pupil of the set holds value n. All three have B2I 1, which gives 2; for
    // A2 the first has 1 and the others 0, which gives 1 + 2 = 3.
    EXPECT_EQ(EvaluationsB2IEleves(tous), 1 << 1);
    EXPECT_EQ(EvaluationsA2Eleves(tous), (1 << 0) | (1 << 1));
    // All three records had no A2 subject, so each one changes to English and remains in the set.
    AffecterLV1MatiereA2Eleves(tous);
    EXPECT_EQ(tous.Nombre, 3u);
    const uint32_t quatre = IbeEleve("DUBOIS");
    LongSet avecSansRecord = IbeEnsemble({eleves[0], eleves[1], quatre});
    EXPECT_EQ(MatiereA2CommuneEleves(avecSansRecord), anglais) << "a pupil without a record is skipped";
    ASSERT_TRUE(IbeSur(eleves[2]));
    ASSERT_TRUE(AffecterMatiereA2EleveCourant(allemand));
    // One pupil now has German, and subjects that differ give 0, the same answer as no subject.
    EXPECT_EQ(MatiereA2CommuneEleves(tous), 0u);
    LongSet premierSans{};
    LongSetInitialiser(premierSans);
    // Appended in this order so that the pupil without a record comes first. Placed there he makes
    // the answer 0, whereas at the end of the earlier set he was merely skipped.
    LongSetAjouterEnFin(quatre, premierSans);
    LongSetAjouterEnFin(eleves[0], premierSans);
    EXPECT_EQ(MatiereA2CommuneEleves(premierSans), 0u);
    // Each set is released through its address, so that the call acts on the set itself and not on
    // a copy.
    for (LongSet* s : {&un, &trois, &encore, &vide, &tous, &avecSansRecord, &premierSans}) LongSetLiberer(*s);
}

// With two LV1 subjects the one of the pupil's options is his first language.
TEST_F(InfosBrevet, PremiereLangue) {
    // The language is worked out for the current pupil, so he is selected again before each call,
    // once services or options have been created.
    ASSERT_TRUE(IbeSur(eleves[0]));
    EXPECT_EQ(DonnerMatiereLV1EleveCourant(), anglais);
    // German becomes a second LV1 candidate. History, added next, has no LV1 entry and must not
    // count.
    IbeService(allemand);
    IbeService(histoire);
    ASSERT_TRUE(IbeSur(eleves[0]));
    EXPECT_EQ(DonnerMatiereLV1EleveCourant(), anglais) << "none among the options: the first";
    // German is entered among the pupil's options, and this outweighs English having been created
    // first.
    ASSERT_TRUE(CreerRelationMatiereEleve(allemand, eleves[0], 1, false, 1));
    ASSERT_TRUE(IbeSur(eleves[0]));
    EXPECT_EQ(DonnerMatiereLV1EleveCourant(), allemand);
    // Without a class there are no services to choose from, so the result is 0.
    const uint32_t seul = IbeEleve("SEUL");
    ASSERT_TRUE(IbeSur(seul));
    EXPECT_EQ(DonnerMatiereLV1EleveCourant(), 0u);
}

TEST_F(InfosBrevet, ClasseEntreEtSortDeTroisieme) {
    // A pupil who has a record already keeps it when the class joins.
    ASSERT_TRUE(CreerInfosBrevetEleve(eleves[0], histoire));
    ASSERT_TRUE(ModifierEvaluationA2InfosBrevet(2));
    // The level is changed on the current class, which has to be selected first.
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(ModifierNiveauClasse(troisieme));
    // One record kept and two created make three.
    EXPECT_EQ(InfosBrevetEleveCompter(), 3u);
    for (uint32_t e : {eleves[1], eleves[2]}) {
        ASSERT_TRUE(InfosBrevetEleveChercher(e));
        const InfosBrevetEleve& r = InfosBrevetEleveCourant();
        EXPECT_EQ(r.MatiereA2, anglais) << "the pupil's LV1";
        // The three bytes are combined with OR, so a single comparison with 0 proves them all
        // blank.
        EXPECT_EQ(r.EvaluationA2 | r.EvaluationB2I | r.AvisBrevet, 0);
    }
    ASSERT_TRUE(InfosBrevetEleveChercher(eleves[0]));
    EXPECT_EQ(InfosBrevetEleveCourant().MatiereA2, histoire);
    EXPECT_EQ(InfosBrevetEleveCourant().EvaluationA2, 2);

    // A pupil of another class keeps his record when this one leaves.
    ASSERT_TRUE(CreerClasse("3B"));
    const uint32_t autre = IbeEleve("ZOLA");
    // The current class is still 3B here, since creating the pupil doesn't move the class table.
    ASSERT_TRUE(CreerRelationClasseEleve(NumeroCourant(UniteClasses()), autre, kIbeDebut, kIbeDebut + 364));
    ASSERT_TRUE(CreerInfosBrevetEleve(autre, 0));
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(ModifierNiveauClasse(quatrieme));
    // Four records existed, three for 3A and one for the pupil of 3B; only the last remains.
    EXPECT_EQ(InfosBrevetEleveCompter(), 1u);
    EXPECT_TRUE(InfosBrevetEleveChercher(autre));
    // Between two other levels nothing happens; back in "3EME" the records come back blank.
    ASSERT_TRUE(NiveauxCreer("5EME", true));
    const uint32_t cinquieme = NumeroCourant(UniteNiveaux());
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(ModifierNiveauClasse(cinquieme));
    EXPECT_EQ(InfosBrevetEleveCompter(), 1u);
    ASSERT_TRUE(ModifierNiveauClasse(troisieme));
    // The record of 3B plus three new ones for 3A.
    EXPECT_EQ(InfosBrevetEleveCompter(), 4u);
    ASSERT_TRUE(InfosBrevetEleveChercher(eleves[0]));
    // The history subject and the A2 of 2 are gone: leaving the level deleted the record, and
    // coming back made another.
    EXPECT_EQ(InfosBrevetEleveCourant().MatiereA2, anglais);
    EXPECT_EQ(InfosBrevetEleveCourant().EvaluationA2, 0);
}

// An older base: a pupil whose last class of the year takes the exam gets his record on conversion.
TEST_F(InfosBrevet, ConversionDUneBaseAncienne) {
    // The class is still at 4EME, so the conversion has nothing to create.
    EleveActualiserDonneesBrevet(eleves[0]);
    EXPECT_FALSE(InfosBrevetEleveChercher(eleves[0])) << "a class of 4EME";
    ASSERT_TRUE(StockageAllerAuRecord(UniteClasses().Table(), classe));
    ASSERT_TRUE(ModifierNiveauClasse(troisieme));
    ASSERT_TRUE(InfosBrevetEleveChercher(eleves[0]));
    // Joining 3EME has just given every pupil a record; removing this one recreates the state of a
    // base without exam records.
    SupprimerInfosBrevetEleveCourant();
    ASSERT_TRUE(IbeSur(eleves[0]));
    // Written straight to the buffer and stored, so that the pupil is already a holder when the
    // conversion reads him.
    EleveCourant().NiveauB2I = 2;
    ASSERT_TRUE(StockageModifierRecord(UniteEleves().Table()));
    EleveActualiserDonneesBrevet(eleves[0]);
    ASSERT_TRUE(InfosBrevetEleveChercher(eleves[0]));
    EXPECT_EQ(InfosBrevetEleveCourant().MatiereA2, anglais);
    EXPECT_EQ(InfosBrevetEleveCourant().EvaluationB2I, 1) << "a holder of the certificate";
    // This pupil has his record from the change of level; converting the first pupil leaves his
    // evaluation at 0.
    ASSERT_TRUE(InfosBrevetEleveChercher(eleves[1]));
    EXPECT_EQ(InfosBrevetEleveCourant().EvaluationB2I, 0);
}

TEST_F(InfosBrevet, CreationRefuseeEtSuppressionAvecLEleve) {
    EXPECT_FALSE(CreerInfosBrevetEleve(eleves[0], 999)) << "a subject that does not exist";
    EXPECT_FALSE(CreerInfosBrevetEleve(999, 0)) << "a pupil that does not exist";
    ASSERT_TRUE(CreerInfosBrevetEleve(eleves[0], 0));
    EXPECT_FALSE(CreerInfosBrevetEleve(eleves[0], anglais)) << "one record per pupil";
    // Three creations were refused and one accepted, so the counter stands at 1.
    EXPECT_EQ(UniteInfosBrevetEleve().Compteur(), 1u) << "refused creations give their idents back";
    EXPECT_FALSE(ModifierMatiereA2InfosBrevet(999));
    ASSERT_TRUE(IbeSur(eleves[0]));
    // Deleting through the pupil's own function takes his exam record along, unlike the raw
    // storage deletion used in the verifier test.
    SupprimerEleve();
    EXPECT_EQ(InfosBrevetEleveCompter(), 0u);
}

// Each run removes the first lost record in record-number order and reports it.
TEST_F(InfosBrevet, VerificateurUnePerteParPassage) {
    // These three get the idents 1, 2 and 3, which the messages below refer to.
    ASSERT_TRUE(CreerInfosBrevetEleve(eleves[0], anglais));
    ASSERT_TRUE(CreerInfosBrevetEleve(eleves[1], 0));
    ASSERT_TRUE(CreerInfosBrevetEleve(eleves[2], 0));
    for (uint32_t e : {eleves[1], eleves[2]}) {
        ASSERT_TRUE(IbeSur(e));
        // Removes the pupil at storage level, without the deletions that normally follow, and so
        // leaves exam records pointing at nobody.
        StockageSupprimerRecord(UniteEleves().Table());
    }
    TVerificateurInfosBrevetEleve verificateur(UniteInfosBrevetEleve().IndexRegistre());
    // One run over the table. The walk stops as soon as the verifier rejects a record, so at most
    // one is removed each time. The caller owns the error returned, and null means that nothing
    // was lost.
    const auto passage = [&] {
        TErreur* erreur = nullptr;
        ParcourirNumeros(UniteInfosBrevetEleve().Table(), [&] { return !verificateur.VerifierArticle(erreur); });
        return erreur;
    };
    TErreur* erreur = passage();
    ASSERT_NE(erreur, nullptr);
    // The literal is cut after \xE9 because the "f" that follows is a hexadecimal digit and would
    // be read as part of the escape.
    EXPECT_EQ(erreur->GetMessage(), "V\xE9rification InfosBrevetEleve : perte de la r\xE9" "f\xE9rence \xE9l\xE8ve");
    ASSERT_EQ(erreur->NombreFils(), 1);
    // The child error describes the record. The pupil is blank because he no longer exists, and
    // the subject because the record never had one.
    EXPECT_EQ(static_cast<TErreur*>(erreur->Fils(0))->GetMessage(), "Ident = 2;Eleve = ;MatiereA2 = ;");
    delete erreur;
    EXPECT_EQ(InfosBrevetEleveCompter(), 2u);
    EXPECT_FALSE(UniteInfosBrevetEleve().TrouverParIdent(2));
    erreur = passage();
    ASSERT_NE(erreur, nullptr);
    delete erreur;
    EXPECT_FALSE(UniteInfosBrevetEleve().TrouverParIdent(3));
    // Both lost records are gone after two runs, and the intact one, ident 1, passes.
    EXPECT_EQ(passage(), nullptr);
    // A lost A2 subject is reported first, under its own text.
    ASSERT_TRUE(StockageAllerAuRecord(UniteMatieres().Table(), anglais));
    // The same raw deletion on the subject's side: record 1 still has its pupil but no longer its
    // A2 subject.
    StockageSupprimerRecord(UniteMatieres().Table());
    erreur = passage();
    ASSERT_NE(erreur, nullptr);
    EXPECT_EQ(erreur->GetMessage(), "V\xE9rification InfosBrevetEleve : Perte de la r\xE9" "f\xE9rence mati\xE8re");
    // The pupil is named this time, since he still exists, and only the subject is blank.
    EXPECT_EQ(static_cast<TErreur*>(erreur->Fils(0))->GetMessage(), "Ident = 1;Eleve = ARNAUD;MatiereA2 = ;");
    delete erreur;
    // Losing the subject costs the whole record, even though 0 would be a valid A2 subject.
    EXPECT_EQ(InfosBrevetEleveCompter(), 0u);
}

} // namespace
