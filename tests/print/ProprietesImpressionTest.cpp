// The registry of printouts: keys found case-insensitively, the stored block (golden bytes of a fresh
// registry), loading that drops unknown keys and refuses a bad block whole, and old numbered records
// built in code, long and short, turned into trees.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "print/options/ProprietesImpression.h"
#include "ProprietesEssai.h"
#include "print/options/SauvegardeurTLV.h"

namespace tvl {
namespace {

// Writes a whole tree to a stream and hands back the raw bytes, so that a test can cut them or
// wrap them in a new stream that is read from the start.
std::vector<uint8_t> Bloc(const TProprietes& racine) {
    rtl::MemoryStream flux;
    TSauvegardeurTLV::EcrireTLV(&racine, flux);
    return flux.Bytes();
}
using test::AjouterArbre;
// Adds a boolean under a name that must still be free: Ajouter throws when the name is already
// there, whatever its case, so a repeated call would end the test.
void Booleen(TProprietes& t, const char* chemin, bool b) {
    TValeur v;
    ConstruireValeurBooleen(b, v);
    t.Ajouter(chemin, v);
}

TEST(ProprietesImpression, ClesEtArbres) {
    TProprietesImpression r;
    // The 99 keys have indexes 0 to 98; the first and the last are checked so that an insertion or
    // a change of order shows up here.
    EXPECT_EQ(r.NombreImpressions(), 99u);
    EXPECT_EQ(r.CleImpression(0), "impListeMatiere");
    EXPECT_EQ(r.CleImpression(98), "impMotDePasseProfKorvi");
    TProprietes* t = r.ObtenirProprietes("impListeEleve");
    ASSERT_NE(t, nullptr);
    // Pointer equality: the spelling in capitals must reach the same tree, not a second one or a
    // copy.
    EXPECT_EQ(r.ObtenirProprietes("IMPLISTEELEVE"), t);
    EXPECT_EQ(r.ObtenirProprietes("impInconnue"), nullptr);
    // A key already registered and an empty key are both refused, and the count below must not
    // move.
    EXPECT_FALSE(r.AjouterImpression("impListeMatiere", 5, 0));
    EXPECT_FALSE(r.AjouterImpression(""));
    EXPECT_EQ(r.NombreImpressions(), 99u);
    // The refused call above carried the old number 5; it must not have been attached to the
    // existing entry.
    EXPECT_FALSE(r.Entree("impListeMatiere")->ContientAncienNumero(5));
    EXPECT_TRUE(r.Entree("impListeClasse")->ADeuxAnciensNumeros());
}

// The printouts that hold no option are not written: 99 empty trees give one ProprietesImpression
// node with zero entries, 45 bytes in all.
TEST(ProprietesImpression, RegistreNeufEcritUnNoeudVide) {
    TProprietesImpression r;
    rtl::MemoryStream flux;
    ASSERT_TRUE(r.Sauver(flux));
    // Signature, then the number of entries (1) and the length of the name (20), both as 4-byte
    // little-endian integers.
    std::vector<uint8_t> attendu = {'T', 'L', 'V', 't', 'l', 'v', 1, 0, 0, 0, 20, 0, 0, 0};
    for (char c : std::string("ProprietesImpression")) attendu.push_back(static_cast<uint8_t>(c));
    // Kind 6 is a tree. Its own header follows at once, with no size field between, and its count
    // is 0.
    for (char o : {'\x06', 'T', 'L', 'V', 't', 'l', 'v', '\0', '\0', '\0', '\0'}) attendu.push_back(static_cast<uint8_t>(o));
    EXPECT_EQ(flux.Bytes(), attendu);
}

TEST(ProprietesImpression, ChargerPrendLesClesConnues) {
    TProprietes racine;
    TProprietes& impressions = AjouterArbre(racine, "ProprietesImpression");
    Booleen(AjouterArbre(impressions, "IMPLISTEELEVE"), "Portrait", true);
    Booleen(AjouterArbre(impressions, "impDisparue"), "Portrait", true);
    Booleen(impressions, "impListeMatiere", true);  // not a tree: never taken as one
    rtl::MemoryStream flux(Bloc(racine));

    TProprietesImpression r;
    // This option is in the registry before the load and absent from the block. It must be gone
    // afterwards: loading a block that has the node replaces the old options and does not merge
    // with them.
    Booleen(*r.ObtenirProprietes("impListeProfesseur"), "Ancien", true);
    ASSERT_TRUE(r.Charger(flux));
    EXPECT_TRUE(r.ObtenirProprietes("impListeEleve")->LireBooleen("Portrait", false));
    EXPECT_FALSE(r.ObtenirProprietes("impListeProfesseur")->Existe("Ancien"));
    EXPECT_EQ(r.ObtenirProprietes("impListeMatiere")->NombreProprietes(), 0);

    // Saved again, the entry takes the registered spelling.
    rtl::MemoryStream sortie;
    ASSERT_TRUE(r.Sauver(sortie));
    // Sauver leaves the position after the last byte written, so the stream must be rewound before
    // it is read.
    sortie.SetPosition(0);
    TProprietes relu;
    TSauvegardeurTLV::LireTLV(relu, sortie);
    std::string nom;
    TValeur v;
    relu.LireValeur("ProprietesImpression", v);
    // Index 0 is enough to find the entry: impDisparue was dropped at loading and the empty trees
    // are not saved. The block said IMPLISTEELEVE; the name read here must be the registry's own.
    ValeurEnProprietes(v)->LireParIndice(0, nom, v);
    EXPECT_EQ(nom, "impListeEleve");
}

// A block without the node is a success that changes nothing, whereas a node of the wrong kind, a
// wrong signature or a cut block is a failure with a message. In the four cases the option set
// beforehand must survive.
TEST(ProprietesImpression, BlocSansNoeudOuFauxLaisseLesArbres) {
    TProprietes sansNoeud;
    Booleen(sansNoeud, "Autre", true);
    TProprietes noeudFaux;
    Booleen(noeudFaux, "ProprietesImpression", true);
    std::vector<uint8_t> coupe = Bloc(sansNoeud);
    // Removes the last byte, which is the value of the boolean: the header, name, kind and size
    // remain whole and the read fails on the value.
    coupe.resize(coupe.size() - 1);
    struct Cas {
        const char* nom;
        std::vector<uint8_t> octets;
        bool resultat;
    } cas[] = {
        {"sans noeud", Bloc(sansNoeud), true},
        {"noeud qui n'est pas un arbre", Bloc(noeudFaux), false},
        {"entete faux", {'T', 'L', 'V', 't', 'l', 'x', 0, 0, 0, 0}, false},
        {"bloc coupe", coupe, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TProprietesImpression r;
        Booleen(*r.ObtenirProprietes("impListeEleve"), "Portrait", true);
        rtl::MemoryStream flux(c.octets);
        std::string erreur;
        EXPECT_EQ(r.Charger(flux, &erreur), c.resultat);
        // The error text must be filled exactly when Charger returns false.
        EXPECT_EQ(erreur.empty(), c.resultat);
        EXPECT_TRUE(r.ObtenirProprietes("impListeEleve")->LireBooleen("Portrait", false));
    }
}

// The settings block: a bad block is refused whole with a French message, the registry is a fresh one.
TEST(ProprietesImpression, BlocDesParametresRefuseAvecMessage) {
    const auto& blocs = RegistreCoquille().BlocsParametres();
    const auto it = std::find_if(blocs.begin(), blocs.end(),
                                 [](const TBlocParametres& b) { return b.Cle == kBlocProprietesImpression; });
    ASSERT_NE(it, blocs.end());
    std::string vu;
    // The message procedure is a global shared by the whole program, so the old one is kept to be
    // put back.
    TProcAfficherMessage ancien = ProcAfficherMessage;
    ProcAfficherMessage = [&](bool, const std::string& texte, const std::string&, uint8_t, uint8_t, QWidget*, bool) {
        vu = texte;
        return 1;
    };
    // A mark in the shared registry: its absence after the failed read shows that the registry was
    // replaced.
    Booleen(*ObtenirProprietesImpression().ObtenirProprietes("impListeEleve"), "Portrait", true);
    // The signature is right; the count FF FF FF FF reads as -1, the number quoted in the expected
    // message.
    rtl::MemoryStream mauvais(std::vector<uint8_t>{'T', 'L', 'V', 't', 'l', 'v', 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_FALSE(it->Lire(mauvais, 1));
    // Put back before the checks: the replacement captures the local variable vu by reference and
    // must not stay installed after this test.
    ProcAfficherMessage = ancien;
    EXPECT_NE(vu.find("Corruption : header indique -1 propri\xE9t\xE9s"), std::string::npos) << vu;
    EXPECT_NE(vu.find("illisibles"), std::string::npos) << vu;
    // Unlike Charger called directly, which keeps the trees on a bad block, the reader of the
    // settings block leaves a registry without the earlier options.
    EXPECT_FALSE(ObtenirProprietesImpression().ObtenirProprietes("impListeEleve")->Existe("Portrait"));

    // A good block written by the block's writer comes back.
    Booleen(*ObtenirProprietesImpression().ObtenirProprietes("impListeEleve"), "Portrait", true);
    rtl::MemoryStream flux;
    it->Ecrire(flux);
    // Drops the shared registry; the next access makes a new one. Without this the option found
    // below could be the one set above and not the one read from the block.
    LibererProprietesImpression();
    flux.SetPosition(0);
    EXPECT_TRUE(it->Lire(flux, 1));
    EXPECT_TRUE(ObtenirProprietesImpression().ObtenirProprietes("impListeEleve")->LireBooleen("Portrait", false));
    // The shared registry outlives the test, so it is dropped again to leave no option behind for
    // the next one.
    LibererProprietesImpression();
}

// ---- Old numbered records ----------------------------------------------------------------------

using Long = std::array<uint8_t, kTailleAncienParametre>;
// Writes four bytes, lowest first, whatever the byte order of the machine. For instance 1030200 is
// 0x000FB838 and gives 38 B8 0F 00. The caller provides the room.
void I32(uint8_t* p, int32_t n) {
    const uint32_t u = static_cast<uint32_t>(n);
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(u >> (8 * i));
}
// Writes a length byte and then the characters, with no terminator: "Pied" gives 4, P, i, e, d.
// The text must fit in its field and in 255 characters, as nothing is checked here.
void Texte(uint8_t* p, const std::string& s) {
    p[0] = static_cast<uint8_t>(s.size());
    std::memcpy(p + 1, s.data(), s.size());
}
// Fills the part common to the printouts at its fixed offsets; the rest stays zero. The font name
// starts at 5 and the integer after it at 56, which leaves a length byte and 50 characters. Byte
// 345, the footer flag, is left at zero on purpose: a test below reads it back as false.
Long EnregistrementLong(int32_t numero) {
    Long e{};
    I32(e.data(), numero);
    e[4] = 1;
    Texte(e.data() + 5, "Courier");
    I32(e.data() + 56, 3);
    e[60] = 1;
    I32(e.data() + 61, 150);
    I32(e.data() + 89, 42);
    e[93] = 1;
    Texte(e.data() + 94, "Titre long");
    Texte(e.data() + 346, "Pied");
    e[599] = 1;
    e[601] = 1;
    return e;
}

TEST(ProprietesImpression, AnciensEnregistrementsLongs) {
    TProprietesImpression r;
    Long fiche = EnregistrementLong(1030200);  // impFicheEleve
    // Bytes from 1004 on belong to the printout itself. These two come back as Opt_PhotoEleve and
    // BAvecEntreprise, while BAvecScolarite stays false.
    fiche[1004] = 1;
    fiche[1009] = 1;
    TProprietesImpression::TypeOldParametresImpression anciens = {EnregistrementLong(1030102), fiche,
                                                                  EnregistrementLong(777)};
    // The false result reports the unmatched record; the two before it are converted all the same,
    // as the checks below show.
    EXPECT_FALSE(r.ConvertirAnciensParametres(anciens));  // 777 matches no printout

    TProprietes* classe = r.ObtenirProprietes("impListeClasse");
    // This printout has two old numbers, each with its own branch. Only 1030102 was given, so the
    // ListeDesClasses branch exists but holds no options.
    EXPECT_TRUE(classe->Existe("ListeDesClasses"));
    EXPECT_FALSE(classe->Existe("ListeDesClasses.OptionsVclQrImprimante"));
    std::string s;
    classe->LireChaine("ListeDesElevesParClasse.OptionsVclQrImprimante.Marge.HautPortrait", "", s);
    // Margins are integers in the old record and texts in the tree, hence LireChaine; the font
    // size below stays an integer.
    EXPECT_EQ(s, "150");
    classe->LireChaine("ListeDesElevesParClasse.OptionsVclQrImprimante.Marge.DroitePaysage", "", s);
    EXPECT_EQ(s, "42");
    classe->LireChaine("ListeDesElevesParClasse.OptionsVclQrImprimante.Police.Name", "", s);
    EXPECT_EQ(s, "Courier");
    EXPECT_EQ(classe->LireEntier("ListeDesElevesParClasse.OptionsVclQrImprimante.Police.Taille", 0), 3);
    EXPECT_TRUE(classe->LireBooleen("ListeDesElevesParClasse.OptionsVclQrImprimante.Ressource.Extraction", false));
    // The default passed is the opposite of the value expected, so a missing entry would fail the
    // check too.
    EXPECT_FALSE(classe->LireBooleen("ListeDesElevesParClasse.OptionsVclQrImprimante.Pied.AffichagePied", true));

    TProprietes* f = r.ObtenirProprietes("impFicheEleve");
    EXPECT_TRUE(f->LireBooleen("Opt_PhotoEleve", false));
    EXPECT_FALSE(f->LireBooleen("BAvecScolarite", true));
    EXPECT_TRUE(f->LireBooleen("BAvecEntreprise", false));
    EXPECT_TRUE(f->LireBooleen("OptionsVclQrImprimante.NoirEtBlanc", false));
}

TEST(ProprietesImpression, FichierParametresCourtsElargisEtAbandons) {
    // Short records (before 8.0.0.0): a 50-character title arrives whole; 1525 is dropped before 6.0.0.0.
    auto court = [](int32_t numero, const std::string& titre) {
        std::array<uint8_t, kTailleAncienParametreCourt> c{};
        I32(c.data(), numero);
        // Offsets below count from the byte after the record's number, so each is 4 less than in
        // the whole record: commun + 57 is byte 61.
        uint8_t* commun = c.data() + 4;
        I32(commun + 57, 120);                   // long 61: top margin, portrait
        commun[89] = 1;                          // long 93: header shown
        Texte(commun + 90, titre);               // long 94
        commun[141] = 1;                         // long 345: footer shown
        commun[194] = 1;                         // long 598: selection
        c[504] = 1;                              // own part, long 1004
        return c;
    };
    // Fifty characters fill the short title field exactly: the length byte at 90 and the text up
    // to 140, just before the footer flag at 141.
    const std::string titre(50, 'T');
    rtl::MemoryStream flux;
    uint8_t tete[8];
    // The head holds the number of records and then the size of one record, 1004 bytes, the same
    // size as written in the loop.
    I32(tete, 2);
    I32(tete + 4, 1004);
    flux.Write(tete, 8);
    for (const auto& c : {court(1030200, titre), court(1525, "x")}) flux.Write(c.data(), 1004);
    flux.SetPosition(0);

    TProprietesImpression r;
    // Version 5.2 is below both limits: it selects the short layout and causes record 1525 to be
    // dropped.
    TypeVersion v{"", 5, 2, 0, 0};
    // A record dropped because of its version is not a failure, unlike a number that matches no
    // printout.
    ASSERT_TRUE(r.ConvertirFichierParametres(flux, v));
    TProprietes* f = r.ObtenirProprietes("impFicheEleve");
    std::string s;
    f->LireChaine("OptionsVclQrImprimante.EnTete.Titre", "", s);
    EXPECT_EQ(s, titre);
    f->LireChaine("OptionsVclQrImprimante.Marge.HautPortrait", "", s);
    EXPECT_EQ(s, "120");
    EXPECT_TRUE(f->LireBooleen("OptionsVclQrImprimante.Pied.AffichagePied", false));
    EXPECT_TRUE(f->LireBooleen("OptionsVclQrImprimante.Ressource.Selection", false));
    EXPECT_TRUE(f->LireBooleen("Opt_PhotoEleve", false));
    EXPECT_EQ(r.ObtenirProprietes("impRessourceEleveIdentVS")->NombreProprietes(), 0);
}

TEST(ProprietesImpression, AnciensBlocsEndommagesArretes) {
    const Long e = EnregistrementLong(1050100);  // impListeEleve
    // Builds a stream with the announced count, the records really present, and then a cut of some
    // bytes at the end, so that the count and the contents can disagree. No record size follows
    // the count here.
    auto flux = [&](int32_t nombre, size_t enregistrements, size_t coupe) {
        auto f = std::make_unique<rtl::MemoryStream>();
        uint8_t n[4];
        I32(n, nombre);
        f->Write(n, 4);
        for (size_t i = 0; i < enregistrements; ++i) f->Write(e.data(), static_cast<int32_t>(e.size()));
        f->SetSize(f->Size() - static_cast<int64_t>(coupe));
        f->SetPosition(0);
        return f;
    };
    // A version above 8, so the records are read in the long layout.
    const TypeVersion neuve{"", 9, 0, 0, 0};
    struct Cas {
        const char* nom;
        int32_t nombre;
        size_t enregistrements, coupe;
        bool resultat, converti;
    } cas[] = {
        {"complet", 1, 1, 0, true, true},
        {"nombre negatif", -1, 1, 0, false, false},
        {"nombre invraisemblable", 0x7FFFFFFF, 1, 0, false, true},
        {"bloc coupe", 2, 2, 10, false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        TProprietesImpression r;
        auto f = flux(c.nombre, c.enregistrements, c.coupe);
        EXPECT_EQ(r.ConvertirFichierImpression(*f, neuve, neuve), c.resultat);
        // Conversion goes record by record and is not undone: with two records announced and 10
        // bytes cut from the second, the call fails but the first is kept. A negative count
        // converts nothing.
        EXPECT_EQ(r.ObtenirProprietes("impListeEleve")->Existe("OptionsVclQrImprimante"), c.converti);
    }
}

} // namespace
} // namespace tvl
