// The punishments with their natures and places: the defaults of a new base, the names unique
// whatever their case, every disk layout read and written byte for byte, the field rules of the
// mutators, the set operations, and the orders' error trees.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Erreurs.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/NetQa.h"
#include "tables/EssaiTables.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/OctetsHex.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlCreationEleve.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlObjetDossier.h"
#include "tables/Referentiels.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlOrdresPunition.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/viescolaire/TvlPunition.h"
#include "tables/viescolaire/TvlSMSType.h"

using namespace tvl;

namespace {

// Gives a double as the eight bytes EcrireDouble writes, so that a test can lay a date into a disk
// image at a chosen offset and compare the saved record with it.
std::vector<uint8_t> punReel(double v) {
    std::vector<uint8_t> o(8);
    EcrireDouble(v, o.data());
    return o;
}

// Flattens an error tree into one line by calling itself on the children: a root "A" with leaves
// "B" and "C" gives "A[B|C]". A null error gives an empty text, so it can also be called for the
// failure message of a test that expects no error.
std::string punMessages(TErreur* e) {
    std::string s;
    if (!e) return s;
    s = e->GetMessage();
    if (e->NombreFils() == 0) return s;
    s += "[";
    for (int32_t i = 0; i < e->NombreFils(); ++i) s += (i ? "|" : "") + punMessages(static_cast<TErreur*>(e->Fils(i)));
    return s + "]";
}

// Starts each test from a prepared base with two pupils and a file version of 9.0.1.6. No nature
// or place is created here: a test that needs the defaults asks for them, and one that counts
// records or compares a whole saved table can rely on finding these tables empty.
class Punitions_ : public ::testing::Test {
protected:
    void SetUp() override {
        essai::PreparerBase();
        DefinirTables();
        VersionFichierLu = {9, 0, 1, 6};
        essai::InstallerInterlocuteurLocal();
        // The pupils come after the base and the table definitions, since creating a record needs
        // both.
        eleve = punEleve("DURAND");
        autre = punEleve("MARTIN");
    }
    void TearDown() override {
        VersionFichierLu = {9, 0, 1, 6};
        essai::RendreBase();
    }
    static uint32_t punEleve(const std::string& nom) {
        Eleve e;
        ElevesInitialiserEnregistrement(e);
        e.Nom.Affecter(nom);
        EXPECT_TRUE(UniteEleves().Creer(&e, CM_CREER_ELEVE));
        return StockageNumeroRecordCourant(UniteEleves().Table());
    }
    // Turns a record number into the ident found in the second 32-bit word of the record. Records
    // in memory refer to each other by number while the disk images hold idents, so references go
    // through here before being written into an image. An unknown number gives 0, which is also
    // the value for no reference.
    static uint32_t punIdent(TUniteTable& u, uint32_t numero) {
        TPositionSauvee p(u.Table());
        return StockageAllerAuRecord(u.Table(), numero) ? reinterpret_cast<const uint32_t*>(u.Tampon())[1] : 0;
    }
    // The number of the current record; straight after a creation that is the new record, which is
    // how the tests learn the number they have just been given.
    static uint32_t punNumero(TUniteTable& u) { return StockageNumeroRecordCourant(u.Table()); }
    // A punishment of the pupil, current afterwards.
    uint32_t punCreer(uint32_t nature = 0, double date = 46300) {
        Punition r;
        // The record is emptied before its fields are set, so that what the test does not mention
        // has a defined value: the duration, for instance, counts on being 0 in the exclusion
        // test.
        PunitionVider(r);
        r.Eleve = eleve;
        r.Nature = nature;
        r.DateDemande = date;
        EXPECT_TRUE(PunitionCreer(r, false));
        return punNumero(UnitePunitions());
    }
    // Record numbers, not idents; 0 until SetUp has created the pupils.
    uint32_t eleve = 0, autre = 0;
};

// ---------------------------------------------------------------- natures and places

// A new base has the four natures (kinds 0 to 3) and the six places; running the defaults again
// creates nothing, and the default test compares the names exactly.
TEST_F(Punitions_, DefautsDUneNouvelleBase) {
    NaturesPunitionCreerParDefaut();
    LieuxDossierCreerParDefaut();
    NaturesPunitionCreerParDefaut();
    LieuxDossierCreerParDefaut();
    ASSERT_EQ(NaturesPunitionNombre(), 4u);
    const char* cles[] = {"TvlPunitionExclusionCours", "TvlPunitionRetenue", "TvlPunitionTIG", "TvlPunitionDevoir"};
    for (uint8_t genre = 0; genre < 4; ++genre) {
        // The defaults take their idents in the order of their kinds, starting from 1, so kind 2
        // is looked up as ident 3. The lookup also makes the nature current, which the checks
        // below read.
        ASSERT_TRUE(NaturesPunitionTrouverParIdent(genre + 1u));
        EXPECT_EQ(NaturePunitionDonnerNom(), TraduireCle(cles[genre]));
        EXPECT_EQ(NaturePunitionCourante().Genre, genre);
        EXPECT_TRUE(NaturePunitionEstParDefaut(NaturePunitionCourante()));
        EXPECT_TRUE(NaturePunitionEstProtegee());
    }
    // The loop takes its expected names from TraduireCle itself; this pins one of them to a
    // literal, so that a key left untranslated would be noticed.
    EXPECT_EQ(TraduireCle("TvlPunitionRetenue"), "Retenue");
    // Kind 4 exists but no default nature has it; 0 is the answer for a kind without a nature.
    EXPECT_EQ(NaturePunitionDeGenre(4), 0u);

    std::vector<std::string> lieux;
    // Returning false lets the walk go on to the next record; returning true here would leave the
    // list short.
    UniteLieuxDossier().Parcourir(1, [&] {
        lieux.push_back(LieuDossierCourant().Nom.Texte());
        return false;
    });
    // The texts hold accented letters as single bytes. The literals are split after \xE9 where the
    // next letter is c or a, because a hexadecimal escape swallows every hexadecimal digit that
    // follows it.
    EXPECT_EQ(lieux, (std::vector<std::string>{"L'\xE9tablissement", "Cours de r\xE9" "cr\xE9" "ation", "Salle de classe",
                                               "Gymnase", "Salle de retenue", "Maison"}));
    // The lookup ignores case but the record keeps its own spelling, unlike the default test
    // below, which a change of case is enough to fail.
    EXPECT_TRUE(LieuxDossierTrouverParNom("gymnase"));
    EXPECT_EQ(LieuDossierCourant().Nom.Texte(), "Gymnase");

    // One letter's case changed: no longer a default, deletable, and the default name is not
    // created again while it exists.
    ASSERT_TRUE(NaturesPunitionTrouverParNom("Retenue"));
    NaturePunition r = NaturePunitionCourante();
    r.Nom.Affecter("retenue");
    ASSERT_TRUE(NaturePunitionModifier(r));
    EXPECT_FALSE(NaturePunitionEstParDefaut(NaturePunitionCourante()));
    EXPECT_FALSE(NaturePunitionEstProtegee());
    NaturesPunitionCreerParDefaut();
    EXPECT_EQ(NaturesPunitionNombre(), 4u);
    // A nature in use is protected: the punishments' veto refuses its deletion.
    punCreer(punNumero(UniteNaturesPunition()));
    // The nature is made current again before the usage test, which takes no argument and looks at
    // the current record. The veto, by contrast, is given a record number and answers with a value
    // when deletion is refused.
    ASSERT_TRUE(NaturesPunitionTrouverParNom("retenue"));
    EXPECT_TRUE(NaturePunitionEstUtilisee());
    EXPECT_TRUE(UniteNaturesPunition().Veto(punNumero(UniteNaturesPunition())).has_value());
}

// A name taken, whatever its case or kind, is refused and the counter put back; the first nature of a
// kind is the first by name; a place's name is cut to 40 and unique whatever its case.
TEST_F(Punitions_, NomsUniquesSansCasse) {
    NaturesPunitionCreerParDefaut();
    // The rows build on each other: "B" is created before "A" so that the first by name is not the
    // first created, and "a" is refused because of the "A" just before it, although its kind
    // differs.
    struct Cas {
        const char* Nom;
        uint8_t Genre;
        bool Cree;
    } cas[] = {{"retenue", 1, false}, {"RETENUE", 4, false}, {"B", 0, true}, {"A", 0, true}, {"a", 2, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t compteur = UniteNaturesPunition().Compteur();
        EXPECT_EQ(NaturePunitionCreer(c.Nom, c.Genre), c.Cree);
        EXPECT_EQ(UniteNaturesPunition().Compteur(), compteur + (c.Cree ? 1 : 0));
    }
    // NaturePunitionDeGenre returns a record number without the test relying on it to move the
    // table, so the move is made here before the name is read.
    ASSERT_TRUE(StockageAllerAuRecord(UniteNaturesPunition().Table(), NaturePunitionDeGenre(0)));
    EXPECT_EQ(NaturePunitionDonnerNom(), "A");
    // The kind must match as well as the name: "b" finds "B" under kind 0 and nothing under kind
    // 1, even though a name can exist once over all kinds.
    EXPECT_TRUE(NaturesPunitionTrouverParGenreEtNom(0, "b"));
    EXPECT_FALSE(NaturesPunitionTrouverParGenreEtNom(1, "b"));

    LieuDossier l;
    LieuDossierVider(l);
    // Of the 45 letters 40 are kept. The 40 capitals tried next therefore have the same length as
    // the stored name and differ from it by case alone, which is what makes them a duplicate.
    l.Nom.Affecter(std::string(45, 'x'));
    ASSERT_TRUE(LieuDossierCreer(l));
    EXPECT_EQ(LieuDossierCourant().Nom.Texte(), std::string(40, 'x'));
    l.Nom.Affecter(std::string(40, 'X'));
    const uint32_t compteur = UniteLieuxDossier().Compteur();
    EXPECT_FALSE(LieuDossierCreer(l));
    EXPECT_EQ(UniteLieuxDossier().Compteur(), compteur);
    // Number 0 means no place, and its name is empty rather than an error.
    EXPECT_EQ(LieuDossierDonnerNom(0), "");
    // The defaults only go into an empty table.
    LieuxDossierCreerParDefaut();
    EXPECT_EQ(LieuxDossierNombre(), 1u);
}

// The natures' 64 bytes and the places' 48, read then written back; a template found nowhere is 0.
TEST_F(Punitions_, OctetsNaturesEtLieux) {
    essai::Disque n(64);
    // The ident is at 0, the name at 4, the kind at 55 and the templates' idents from 56 on. No
    // template has ident 999, so this reference cannot be resolved.
    n.U32(0, 9).Chaine(4, "Confiscation").Octet(55, 4).U32(56, 999).U32(60, 0);
    FluxBaseMemoire fn(n);
    NaturesPunitionCharger(fn, 1);
    ASSERT_TRUE(NaturesPunitionTrouverParIdent(9));
    EXPECT_EQ(NaturePunitionDonnerNom(), "Confiscation");
    EXPECT_EQ(NaturePunitionCourante().Genre, 4);
    EXPECT_EQ(NaturePunitionCourante().LettreType, 0u) << "a template found nowhere";
    // The expected image is the one read without its 999: a reference lost at loading is saved as
    // 0, so this field does not come back as it was while the rest does.
    essai::Disque attendu(64);
    attendu.U32(0, 9).Chaine(4, "Confiscation").Octet(55, 4);
    FluxBaseMemoire en;
    NaturesPunitionEnregistrer(en, nullptr);
    // The comparison covers the whole output, which works because the loaded nature is the sole
    // record of the table.
    EXPECT_EQ(en.Octets(), std::vector<uint8_t>(attendu));

    essai::Disque l(48);
    l.U32(0, 4).Chaine(4, "Foyer");
    FluxBaseMemoire fl(l);
    LieuxDossierCharger(fl, 1);
    ASSERT_TRUE(LieuxDossierTrouverParIdent(4));
    EXPECT_EQ(LieuDossierCourant().Nom.Texte(), "Foyer");
    FluxBaseMemoire el;
    LieuxDossierEnregistrer(el, nullptr);
    EXPECT_EQ(el.Octets(), std::vector<uint8_t>(l));
    // Cut short: the load fails with a French message, the table unchanged.
    const std::vector<uint8_t> entier = l;
    // Only 30 of the 48 bytes are kept, so the stream ends in the middle of the record. The count
    // of 1 checked afterwards is the place loaded just before.
    std::vector<uint8_t> court(entier.begin(), entier.begin() + 30);
    FluxBaseMemoire fc(court);
    EXPECT_THROW(LieuxDossierCharger(fc, 1), EChargementBase);
    EXPECT_EQ(LieuxDossierNombre(), 1u);
}

// ---------------------------------------------------------------- punishments on disk

class PunitionsOctets : public Punitions_ {
protected:
    // The parent's setup comes first, since the defaults and the two adults need the tables it
    // defines. A fatal assertion failing in here keeps the test body from running with missing
    // records.
    void SetUp() override {
        Punitions_::SetUp();
        NaturesPunitionCreerParDefaut();
        LieuxDossierCreerParDefaut();
        Agent a;
        AgentsInitialiserEnregistrement(a);
        a.Nom.Affecter("SURVEILLANT");
        ASSERT_TRUE(UniteAgents().Creer(&a, UniteAgents().Commande(1, 0)));
        agent = punNumero(UniteAgents());
        Professeur p;
        ProfesseursInitialiserEnregistrement(p);
        p.Nom.Affecter("PROF");
        ASSERT_TRUE(UniteProfesseurs().Creer(&p, UniteProfesseurs().Commande(1, 0)));
        prof = punNumero(UniteProfesseurs());
        retenue = NaturePunitionDeGenre(kGenrePunitionRetenue);
        // The comma runs the lookup for its effect on the current record, then takes that record's
        // number.
        gymnase = (LieuxDossierTrouverParNom("Gymnase"), punNumero(UniteLieuxDossier()));
    }
    uint32_t agent = 0, prof = 0, retenue = 0, gymnase = 0;
};

// Every field of the 872 bytes at its offset, read and written back byte for byte.
TEST_F(PunitionsOctets, Courante872) {
    essai::Disque d(872);
    // References are written as idents and expected back as record numbers. The second pupil is
    // used rather than the first, so that a reader falling back on the first record would be
    // caught.
    d.U32(0, 31).U32(4, punIdent(UniteEleves(), autre)).U32(8, punIdent(UniteNaturesPunition(), retenue));
    d.Octets(16, punReel(46300.5)).U32(24, punIdent(UniteAgents(), agent)).U32(28, 0).U32(32, 0);
    // A text takes 256 bytes, a length and up to 255 characters: 36 + 256 = 292 is where the next
    // one starts, and 292 + 256 = 548 is rounded up to 552 so that the date lies on a multiple of
    // eight.
    d.Chaine(36, "bavardages").Chaine(292, "demande").Octets(552, punReel(46307.0));
    d.U32(560, punIdent(UniteLieuxDossier(), gymnase)).U32(564, 0).U32(568, punIdent(UniteProfesseurs(), prof));
    d.Chaine(572, "commentaire").Octets(832, punReel(46308.0)).Octet(840, 1).Octet(852, 1).Octet(853, 0);
    // The exclusion place is signed: -3 is stored as its two's complement and must be read back as
    // -3, not as a huge positive number.
    d.U32(856, uint32_t(-3)).U32(864, 55).U32(868, 9);
    const std::vector<uint8_t> octets = d;
    FluxBaseMemoire flux(octets);
    PunitionsCharger(flux, 1);
    ASSERT_TRUE(PunitionsTrouverParIdent(31));
    const Punition& r = PunitionCourante();
    EXPECT_EQ(r.Eleve, autre);
    EXPECT_EQ(r.Nature, retenue);
    // The half day must survive, so the date is not rounded to a whole day on reading.
    EXPECT_EQ(r.DateDemande, 46300.5);
    EXPECT_EQ(r.AgentDemandeur, agent);
    EXPECT_EQ(r.Circonstance.Texte(), "bavardages");
    EXPECT_EQ(r.CommentaireDemande.Texte(), "demande");
    EXPECT_EQ(r.Lieu, gymnase);
    EXPECT_EQ(r.ProfesseurSurveillant, prof);
    EXPECT_EQ(r.Etat, 1);
    EXPECT_EQ(r.PlaceExclusion, -3);
    EXPECT_EQ(r.Duree, 55);
    EXPECT_EQ(r.PlaceExecution, 9);
    // The image holds no kind for the punishment; it is found through the nature, which must
    // therefore have been resolved.
    EXPECT_EQ(PunitionDonnerGenre(), kGenrePunitionRetenue);
    FluxBaseMemoire ecrit;
    PunitionsEnregistrer(ecrit, nullptr);
    EXPECT_EQ(ecrit.Octets(), octets);

    // References found nowhere become 0 and are written as 0, never as another record.
    essai::Disque perdu(872);
    perdu.U32(0, 32).U32(4, 999).U32(8, 999).U32(560, 999).U32(564, 999);
    FluxBaseMemoire fp(perdu);
    // A load adds to the table instead of replacing it, so records 31 and 32 are now both present.
    PunitionsCharger(fp, 1);
    ASSERT_TRUE(PunitionsTrouverParIdent(32));
    EXPECT_EQ(PunitionCourante().Eleve, 0u);
    EXPECT_EQ(PunitionCourante().Nature, 0u);
    EXPECT_EQ(PunitionCourante().Lieu, 0u);
    EXPECT_EQ(PunitionCourante().AgentSurveillant, 0u);
    // Brings the counter up to the highest ident loaded. With 31 and 32 in the table it becomes
    // 32, and the next creation takes ident 33 while its record number is 3; this has to follow
    // the loads and come before any creation.
    PunitionsRecalerDernierIdent();
    EXPECT_EQ(UnitePunitions().Compteur(), 32u);
    EXPECT_EQ(punCreer(), 3u);
    EXPECT_EQ(PunitionCourante().Ident, 33u) << "a new punishment never reuses an ident";

    // Cut short: a French message, nothing added.
    std::vector<uint8_t> court(octets.begin(), octets.begin() + 600);
    FluxBaseMemoire fc(court);
    // The exception is caught by hand because its text is checked as well as its type; reaching
    // the line after the load is itself a failure.
    try {
        PunitionsCharger(fc, 1);
        ADD_FAILURE() << "a record cut short is read";
    } catch (const EChargementBase& e) {
        EXPECT_NE(std::string(e.what()).find("tronqu\xE9"), std::string::npos) << e.what();
    }
    EXPECT_EQ(PunitionsNombre(), 3u);
}

// The older layouts: the requester and supervisor kind bytes choose the table (0 none, 1 teacher,
// any other staff), the request text becomes the request comment, and a length byte past the short
// texts of the 312-byte layout is not trusted.
TEST_F(PunitionsOctets, AnciennesDispositions) {
    const uint32_t ia = punIdent(UniteAgents(), agent), ip = punIdent(UniteProfesseurs(), prof);
    // The "none" rows carry a real ident and still expect 0 for both, which shows that the kind
    // byte decides and not the ident. The value 7 stands beside 2 to show that any kind other than
    // 0 and 1 leads to the staff.
    struct Cas {
        const char* Nom;
        size_t Taille;
        uint8_t Genre;
        uint32_t Ident;
        uint32_t Agent, Prof; // expected
    } cas[] = {
        {"616 staff", 616, 2, ia, agent, 0},  {"616 teacher", 616, 1, ip, 0, prof}, {"616 none", 616, 0, ia, 0, 0},
        {"312 staff", 312, 7, ia, agent, 0},  {"312 teacher", 312, 1, ip, 0, prof}, {"312 none", 312, 0, ip, 0, 0},
    };
    uint32_t ident = 100;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const bool long616 = c.Taille == 616;
        // The offsets follow from the size of a text. With 108 bytes, 36 + 108 = 144 starts the
        // execution part and 144 + 20 + 108 = 272 the report part. With 256 bytes the same sums
        // give 292 and 572, rounded up to 296 and 576 for the dates.
        const size_t e = long616 ? 296 : 144, f = long616 ? 576 : 272, texte = long616 ? 256 : 108;
        essai::Disque d(c.Taille);
        // The ident goes up with each case, from 101 to 106, because the loaded records pile up in
        // the same table and are then looked up by ident.
        d.U32(0, ++ident).U32(4, punIdent(UniteEleves(), eleve)).U32(8, punIdent(UniteNaturesPunition(), retenue));
        d.Octets(16, punReel(46301.0)).Octet(24, c.Genre).U32(28, c.Ident).Chaine(36, "ancienne demande");
        // The supervisor gets the same kind byte and ident as the requester, so one pair of
        // expected values serves both.
        d.Octets(e, punReel(46302.0)).U32(e + 8, punIdent(UniteLieuxDossier(), gymnase)).Octet(e + 12, c.Genre).U32(e + 16, c.Ident);
        d.Chaine(e + 20, "note").Octets(f, punReel(46303.0)).Octet(f + 8, 2).Octet(f + 20, 1).Octet(f + 21, 1);
        d.U32(f + 24, 17).U32(f + 32, 3).U32(f + 36, 5);
        (void)texte;
        // Must be set before the load: the version read selects the layout by which the bytes are
        // cut up, 616 bytes for 8.0 and 312 for 7.0.
        VersionFichierLu = long616 ? VersionFichier{8, 0, 0, 0} : VersionFichier{7, 0, 0, 9};
        FluxBaseMemoire flux(d);
        PunitionsCharger(flux, 1);
        ASSERT_TRUE(PunitionsTrouverParIdent(ident));
        const Punition& r = PunitionCourante();
        EXPECT_EQ(r.AgentDemandeur, c.Agent);
        EXPECT_EQ(r.ProfesseurDemandeur, c.Prof);
        EXPECT_EQ(r.AgentSurveillant, c.Agent);
        EXPECT_EQ(r.ProfesseurSurveillant, c.Prof);
        EXPECT_EQ(r.CommentaireDemande.Texte(), "ancienne demande");
        EXPECT_EQ(r.Circonstance.Texte(), "");
        EXPECT_EQ(r.DateExecution, 46302.0);
        EXPECT_EQ(r.Lieu, gymnase);
        EXPECT_EQ(r.Commentaire.Texte(), "note");
        EXPECT_EQ(r.DateReport, 46303.0);
        EXPECT_EQ(r.Etat, 2);
        EXPECT_EQ(r.CourrierEnvoye, 1);
        EXPECT_EQ(r.SMSEnvoye, 1);
        EXPECT_EQ(r.PlaceExclusion, 17);
        EXPECT_EQ(r.Duree, 3);
        EXPECT_EQ(r.PlaceExecution, 5);
    }
    essai::Disque d(312);
    // The two bytes are the lengths of the request text at 36 and of the comment at 144 + 20 =
    // 164. Their slots are 108 bytes, so 250 and 255 are both brought down to 107 characters;
    // taken as they stand they would pull in the neighbouring fields.
    d.U32(0, 200).Octet(36, 250).Octet(164, 255);
    VersionFichierLu = {7, 0, 0, 9};
    FluxBaseMemoire flux(d);
    PunitionsCharger(flux, 1);
    ASSERT_TRUE(PunitionsTrouverParIdent(200));
    EXPECT_EQ(PunitionCourante().CommentaireDemande.Texte().size(), 107u);
    EXPECT_EQ(PunitionCourante().Commentaire.Texte().size(), 107u);
    // The per-table file registers the size of its version while a base is converted.
    ReseauLibererRegistre();
    ConversionEnCours = true;
    PunitionsDeclarerTable();
    EXPECT_EQ(ReseauEntree(UnitePunitions().IndexRegistre())->TailleDisque, 312);
    ConversionEnCours = false;
    PunitionsDeclarerTable();
    EXPECT_EQ(ReseauEntree(UnitePunitions().IndexRegistre())->TailleDisque, 872);
    ReseauLibererRegistre();
}

// ---------------------------------------------------------------- field rules

TEST_F(PunitionsOctets, ReglesDesChamps) {
    // The nature's templates replace the record's; with nature 0 they are kept.
    SMSType s;
    SMSTypesInitialiserEnregistrement(s);
    s.Libelle.Affecter("SMS retenue");
    ASSERT_TRUE(UniteSMSTypes().Creer(&s, UniteSMSTypes().Commande(1, 0)));
    const uint32_t sms = punNumero(UniteSMSTypes());
    // The mutators work on the current record, so the nature is made current before its template
    // is changed.
    ASSERT_TRUE(StockageAllerAuRecord(UniteNaturesPunition().Table(), retenue));
    ASSERT_TRUE(NaturePunitionModifierSMSType(sms));
    EXPECT_FALSE(NaturePunitionModifierSMSType(999)) << "a template found nowhere";
    Punition r;
    PunitionVider(r);
    r.Eleve = eleve;
    r.Nature = retenue;
    r.SMSType = 0;
    ASSERT_TRUE(PunitionCreer(r, false));
    EXPECT_EQ(PunitionCourante().SMSType, sms);
    r.Nature = 0;
    r.SMSType = sms;
    ASSERT_TRUE(PunitionCreer(r, false));
    EXPECT_EQ(PunitionCourante().SMSType, sms);
    // This last punishment is the one the state cases below start from every time.
    const uint32_t p = punNumero(UnitePunitions());

    // Both requesters (or supervisors) at once: refused, nothing pushed, nothing changed.
    ASSERT_TRUE(PunitionModifierDemandeur(agent, 0));
    {
        essai::Journal journal;
        const int profondeur = ProfondeurPileCommandes();
        EXPECT_FALSE(PunitionModifierDemandeur(agent, prof));
        EXPECT_FALSE(PunitionModifierSurveillant(agent, prof));
        EXPECT_EQ(journal.Texte(), "");
        EXPECT_EQ(ProfondeurPileCommandes(), profondeur);
    }
    EXPECT_EQ(PunitionCourante().AgentDemandeur, agent);
    // Two zeros are accepted and clear the requester; just the case of both being given is
    // refused.
    ASSERT_TRUE(PunitionModifierDemandeur(0, 0));
    EXPECT_EQ(PunitionCourante().AgentDemandeur, 0u);
    EXPECT_FALSE(PunitionModifierLieu(999));
    EXPECT_TRUE(PunitionModifierLieu(gymnase));

    // State and realisation date move together.
    struct Cas {
        // The states are 0 for none, 1 for done and 2 for not done. Every case starts with a
        // report date of 46000 and its own state and execution date.
        const char* Nom;
        uint8_t EtatAvant;
        double Execution;
        std::function<bool()> Action;
        uint8_t Etat;
        double Report;
    } cas[] = {
        {"report set: done", 0, 0, [] { return PunitionModifierDateReport(46400); }, 1, 46400},
        {"report cleared on done: none", 1, 0, [] { return PunitionModifierDateReport(0); }, 0, 0},
        {"report cleared on not done: kept", 2, 0, [] { return PunitionModifierDateReport(0); }, 2, 0},
        {"done without execution date", 0, 0, [] { return PunitionModifierEtat(1); }, 1, 0},
        {"done takes the execution date", 0, 46390, [] { return PunitionModifierEtat(1); }, 1, 46390},
        {"not done clears the report", 1, 46390, [] { return PunitionModifierEtat(2); }, 2, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), p));
        Punition m = PunitionCourante();
        m.Etat = c.EtatAvant;
        // A starting date other than 0 makes the clearing visible: marking as done copies the
        // execution date even when that is 0, so the fourth case ends at 0 and not at 46000.
        m.DateReport = 46000;
        m.DateExecution = c.Execution;
        ASSERT_TRUE(PunitionModifier(m));
        ASSERT_TRUE(c.Action());
        EXPECT_EQ(PunitionCourante().Etat, c.Etat);
        EXPECT_EQ(PunitionCourante().DateReport, c.Report);
    }

    double premiere = 0, derniere = 0;
    PunitionsSupprimerToutes();
    EXPECT_EQ(PunitionsNombre(), 0u);
    PunitionsBornesDates(premiere, derniere);
    // With no punishment the earliest date is a value beyond any real date and the latest is 0. A
    // first date greater than the last is thus the sign of an empty table, and neither may be
    // shown as a date.
    EXPECT_EQ(premiere, 9.223372036854775808e18);
    EXPECT_EQ(derniere, 0.0);
}

// Set operations: an empty set pushes no command and opens no bracket; a missing template changes
// nothing; the set gives back what was changed (templates) or left (deletions).
TEST_F(PunitionsOctets, OperationsSurEnsembles) {
    const uint32_t a = punCreer(retenue, 46300), b = punCreer(retenue, 46301);
    LongSet vide{};
    {
        // The journal is opened in its own block so that it covers these four calls alone.
        essai::Journal journal;
        PunitionsSupprimerDuTableau(vide);
        PunitionsDepersonnaliserDuTableau(vide);
        PunitionsModifierEtatCourrierEnvoyeDuTableau(vide, 1);
        PunitionsModifierLettreTypeDuTableau(vide, 0);
        EXPECT_EQ(journal.Texte(), "");
    }
    LongSet ensemble{};
    LongSetAjouter(a, ensemble);
    LongSetAjouter(b, ensemble);
    LongSetAjouter(999, ensemble);
    PunitionsModifierSMSTypeDuTableau(ensemble, 777);
    EXPECT_EQ(ensemble.Nombre, 3u) << "a template found nowhere: the set as it was";
    PunitionsModifierEtatSMSEnvoyeDuTableau(ensemble, 1);
    EXPECT_EQ(ensemble.Nombre, 2u) << "the records changed";
    ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), b));
    EXPECT_EQ(PunitionCourante().SMSEnvoye, 1);
    // The previous operation dropped 999 from the set, so it is added again to give the deletion a
    // record it cannot find.
    LongSetAjouter(999, ensemble);
    PunitionsSupprimerDuTableau(ensemble);
    EXPECT_EQ(ensemble.Nombre, 1u) << "the record that could not be deleted";
    // The set is indexed from 1: with one element left, it is at index 1.
    EXPECT_EQ(ensemble[1], 999u);
    EXPECT_EQ(PunitionsNombre(), 0u);
    LongSetLiberer(ensemble);
}

// Counts and walks of a pupil, and the cascade of his deletion; the old punishments lose their pupil.
TEST_F(PunitionsOctets, ComptesEtDepersonnalisation) {
    const uint32_t exclusion = NaturePunitionDeGenre(kGenrePunitionExclusion);
    punCreer(retenue, 46302);
    punCreer(exclusion, 46300);
    punCreer(retenue, 46000);
    ASSERT_TRUE(StockageAllerAuRecord(UniteEleves().Table(), eleve));
    EXPECT_EQ(EleveNombrePunitions(), 3u);
    // Both bounds are included: 46300 and 46302 are counted and 46000 is not. Without the
    // exclusion of 46300 one is left.
    EXPECT_EQ(EleveCompterPunitions(46300, 46302), 2u);
    EXPECT_EQ(EleveCompterPunitionsHorsExclusions(46300, 46302), 1u);
    std::vector<double> dates;
    // The walk takes a plain function and an untyped pointer, so the lambda captures nothing and
    // receives the list through that pointer. The punishments were created out of date order,
    // which lets the list show the sorting.
    EleveParcourirPunitions(
        [](void* d) {
            static_cast<std::vector<double>*>(d)->push_back(PunitionCourante().DateDemande);
            return false;
        },
        &dates);
    EXPECT_EQ(dates, (std::vector<double>{46000, 46300, 46302})) << "by date asked";
    const auto compter = CompteurEleve(DonneeEleve::Punitions);
    ASSERT_TRUE(compter);
    EXPECT_EQ(compter(eleve, 46300, 46400), 2u);

    // Today is 46400: only the one of 46000 is more than 364 days old; a No keeps it.
    essai::GardeCrochet<double (*)()> aujourdhui{AujourdhuiPeriodes};
    // The age is counted from this fixed day: 46400 - 46000 = 400 days is past the limit, while
    // the two others are 100 and 98 days old.
    AujourdhuiPeriodes = [] { return 46400.0; };
    std::vector<std::string> questions;
    essai::GardeCrochet<ControlesPourDonnees> controles{ControlesDonnees};
    // The answers are the Windows button codes, 7 for No and 6 for Yes. The lambda captures by
    // reference, so changing this variable later changes the next answer.
    int reponse = 7;
    ControlesDonnees.MessageAvecBoutons = [&](const std::string& texte, uint8_t, uint8_t) {
        questions.push_back(texte);
        return reponse;
    };
    PunitionsDepersonnaliserAnciennes();
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_EQ(EleveNombrePunitions(), 3u);
    reponse = 6;
    PunitionsDepersonnaliserAnciennes();
    // One question came from the run answered No. The run answered Yes adds its question and then
    // a message with the number of punishments treated, hence three texts and the count at index
    // 2.
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[2], "1 " + TraduireCle("TvlPunitionNombrePunitionsDepersonnalisees"));
    EXPECT_EQ(EleveNombrePunitions(), 2u);
    EXPECT_EQ(PunitionsNombre(), 3u) << "kept for the statistics";

    // The cascade deletes the two punishments still tied to the pupil. The third has lost its
    // pupil and is not reached, so it remains.
    ExecuterEtapeSuppressionEleve(CascadeEleve::Punitions, eleve);
    EXPECT_EQ(PunitionsNombre(), 1u);
}

// After loading a file older than 9.0, an exclusion of no length lasts one place; other kinds and
// newer files are left as read.
TEST_F(PunitionsOctets, ExclusionsSansDureeDesAnciensFichiers) {
    const uint32_t exclusion = NaturePunitionDeGenre(kGenrePunitionExclusion);
    struct Cas {
        VersionFichier Version;
        uint32_t Nature;
        int32_t Duree;
    } cas[] = {{{8, 0, 0, 0}, exclusion, 1}, {{8, 0, 0, 0}, retenue, 0}, {{9, 0, 1, 6}, exclusion, 0}};
    for (const Cas& c : cas) {
        const uint32_t n = punCreer(c.Nature);
        // The version is set after the creation and before the treatment that reads it. The second
        // case differs from the first by kind and the third by version, so each condition is
        // tested on its own.
        VersionFichierLu = c.Version;
        PunitionsTraiterApresChargement(true);
        ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), n));
        EXPECT_EQ(PunitionCourante().Duree, c.Duree) << c.Version.Majeure << " " << c.Nature;
        // The punishment is removed so that the next case is treated alone.
        PunitionSupprimer();
    }
}

// ---------------------------------------------------------------- orders

TEST_F(PunitionsOctets, OrdresCirconstance) {
    const uint32_t a = punCreer(retenue), b = punCreer(retenue);
    // Of the 300 characters 255 are kept, and the call still succeeds: a long text is cut, not
    // refused.
    ASSERT_TRUE(PunitionModifierCirconstanceDe(a, std::string(300, 'c')));
    ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), a));
    EXPECT_EQ(PunitionCourante().Circonstance.Texte(), std::string(255, 'c'));
    EXPECT_FALSE(PunitionModifierCirconstanceDe(999, "x"));

    // An unknown ident: the fixed text, nothing changed.
    {
        std::unique_ptr<TOrdreReseau> ordre(new TOrdreModifierCirconstancePunition(a, "autre"));
        // The order is built from a real record number, then its first parameter is overwritten
        // with an ident nobody has. That gives a well-formed order whose target is missing when it
        // is treated.
        ordre->SetCardinal(0, 4242);
        essai::Journal journal;
        std::unique_ptr<TErreur> e(ordre->Traiter(nullptr));
        // The text is searched in the flattened tree, so it is found whether it stands at the root
        // or in a child.
        EXPECT_NE(punMessages(e.get()).find("Impossible de modifier un article inexistant "), std::string::npos)
            << punMessages(e.get());
        EXPECT_EQ(journal.Texte().find('S'), std::string::npos) << journal.Texte();
    }
    // The array order over three idents of which one is unknown changes the two others.
    auto* idents = new TTableauIndices();
    // The array order is given idents, where the single order above was given a record number.
    idents->AjouterEnFin(PunitionDonnerIdent(a));
    idents->AjouterEnFin(4242);
    idents->AjouterEnFin(PunitionDonnerIdent(b));
    std::unique_ptr<TOrdreReseau> tableau(new TOrdreModifierCirconstanceTableauPunitions(idents, "ensemble"));
    std::unique_ptr<TErreur> e(tableau->Traiter(nullptr));
    // No error comes back although 4242 is unknown: over an array a missing record is passed over
    // and the others are still changed.
    EXPECT_EQ(e, nullptr) << punMessages(e.get());
    for (uint32_t n : {a, b}) {
        ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), n));
        EXPECT_EQ(PunitionCourante().Circonstance.Texte(), "ensemble");
    }
}

} // namespace

namespace {

// Creates an object and returns its record number; with 1 as second argument a punishment bearing
// it is filed in a pupil file, with 0 it is not.
uint32_t punObjet(const std::string& libelle, uint8_t ouvre) {
    ObjetDossier r;
    ObjetDossierVider(r);
    r.Libelle.Affecter(libelle);
    r.OuvreDossier = ouvre;
    EXPECT_TRUE(ObjetDossierCreer(r));
    return NumeroCourant(UniteObjetsDossier());
}

// A punishment follows its object into and out of the pupil files: a new file for an object that
// opens one, the files' object replaced, a file holding it alone deleted when the new object opens
// none; depersonalised, it leaves them.
TEST_F(Punitions_, DossiersSuiventLObjet) {
    // Here autre is an object and hides the fixture's pupil of the same name until the end of the
    // test.
    const uint32_t ouvre = punObjet("Violence", 1), autre = punObjet("Insolence", 1), calme = punObjet("Oubli", 0);
    Punition r;
    PunitionVider(r);
    r.Eleve = eleve;
    r.ObjetDossier = ouvre;
    r.DateDemande = 46300;
    ASSERT_TRUE(PunitionCreer(r, false));
    const uint32_t p = StockageNumeroRecordCourant(UnitePunitions().Table());
    struct Cas {
        const char* Nom;
        uint32_t Objet;
        uint32_t Dossiers, Elements;
        uint32_t ObjetDuDossier; // 0: no file to look at
    } cas[] = {
        {"created with an object that opens a file", ouvre, 1, 1, ouvre},
        {"another object that opens one: the file follows", autre, 1, 1, autre},
        {"an object that opens none: the file holding it alone goes", calme, 0, 0, 0},
        {"back to an object that opens one: filed again", ouvre, 1, 1, ouvre},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), p));
        // The first case already has its object from the creation, so it checks what the creation
        // alone has filed. The later ones go through the mutator, and each starts from the state
        // the previous one left.
        if (PunitionCourante().ObjetDossier != c.Objet) {
            ASSERT_TRUE(PunitionModifierObjetDossier(c.Objet));
        }
        EXPECT_EQ(DossiersNombre(), c.Dossiers);
        EXPECT_EQ(ElementsDossierCompterDe(kElementPunition, p), c.Elements);
        // False in every case for two different reasons: either the punishment is already filed,
        // or its object opens no file.
        EXPECT_FALSE(PunitionDoitOuvrirDossier());
        if (c.ObjetDuDossier != 0) {
            UniteDossiers().Parcourir(1, [&] {
                EXPECT_EQ(DossierCourant().Objet, c.ObjetDuDossier);
                return false;
            });
        }
    }
    // The last case left the punishment filed, so depersonalising has an element and a file to
    // remove. The file goes too, since the punishment was all it held.
    ASSERT_TRUE(StockageAllerAuRecord(UnitePunitions().Table(), p));
    ASSERT_TRUE(PunitionDepersonnaliser());
    EXPECT_EQ(PunitionCourante().Eleve, 0u);
    EXPECT_EQ(ElementsDossierCompterDe(kElementPunition, p), 0u);
    EXPECT_EQ(DossiersNombre(), 0u);
}

} // namespace
