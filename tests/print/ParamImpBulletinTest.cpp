// The report-card print settings: the four layouts of the user settings file and the ".imp"
// sidecars, byte by byte, and damaged blocks that must come back usable (a zero font size divides
// the comment heights; an unterminated e-mail text runs off its field).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "basefile/EnteteBase.h"
#include "basefile/FichiersAnnexes.h"
#include "print/options/ParamImpBulletin.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"
#include "tables/ShortString.h"

namespace tvl {
namespace {

// Restores the process-wide state the cases change.
struct PibGarde {
    // The three copies are taken when the guard is built, so it has to be declared in a case
    // before anything is changed. ParametresBaseCourante() is not covered; a case that edits it
    // must put it back itself.
    ReglagesEnTeteUtilisateur reglages = ReglagesUtilisateur;
    VersionAnnexe annexe = VersionFichierAnnexe;
    TParamImpBulletin bloc = ParamImpBulletin;
    // Runs on every way out of the case, including the early return of a failed ASSERT, so a
    // changed version or block does not leak into the next case.
    ~PibGarde() {
        ReglagesUtilisateur = reglages;
        VersionFichierAnnexe = annexe;
        ParamImpBulletin = bloc;
    }
};

// Sets the version that decides which layout ChargerParamImpBulletin expects. Call it after
// PibGarde is in place, since the change is process-wide.
void PibVersion(uint16_t a, uint16_t b, uint16_t c, uint16_t d) {
    const uint16_t v[4] = {a, b, c, d};
    std::memcpy(ReglagesUtilisateur.Version, v, sizeof v);
}

// The cast to unsigned keeps the bit pattern, so a negative value such as the -3 used for a
// comment size can be planted as damage.
void PibI32(std::vector<uint8_t>& o, size_t at, int32_t v) { EcrireU32(uint32_t(v), o.data() + at); }
// Writes a length byte, then the characters, with no terminator: "69000" at 512 puts 5 there and
// the digits at 513 to 517. The text must be at most 255 characters, or the length byte wraps, and
// the buffer must already have room because nothing is checked here.
void PibTexte(std::vector<uint8_t>& o, size_t at, const std::string& t) {
    o[at] = uint8_t(t.size());
    std::memcpy(o.data() + at + 1, t.data(), t.size());
}

// The per-layout part of every layout from 7.0 on: layout i has margins i+1, heights 30 and 14,
// sizes 8 and 9, font "Courier i", footer "pied i".
void PibMisesEnPage(std::vector<uint8_t>& o) {
    // The buffer is never resized. The last write is "Courier 3", whose length byte is at 2952 and
    // whose text ends at 2961, so the caller needs at least 2962 bytes.
    for (int i = 0; i < 4; ++i) {
        o[0 + i] = 1;
        o[4 + i] = i == 2;
        // The four margins follow one another as arrays of four int32, 16 bytes each. For champ 3
        // and layout 2 the offset is 8 + 48 + 8 = 64, which holds 3 and is read back as
        // MargeBas[2].
        for (size_t champ = 0; champ < 4; ++champ) PibI32(o, 8 + 16 * champ + 4 * i, i + 1);
        PibI32(o, 72 + 4 * i, 30);
        PibI32(o, 88 + 4 * i, 14);
        PibI32(o, 104 + 4 * i, 8);
        PibI32(o, 120 + 4 * i, 9);
        PibTexte(o, 1160 + 256 * i, "pied " + std::to_string(i));
        PibTexte(o, 2184 + 256 * i, "Courier " + std::to_string(i));
    }
}

// Counterpart of PibMisesEnPage: the expected values must change together with the ones written
// there. The left and bottom margins are the two ends of the margin run, and their value differs
// per layout, so a reader that is off by one layout shows up.
void PibAttendreMisesEnPage(const TParamImpBulletin& b) {
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(b.Portrait[i], i == 2 ? 1 : 0);
        EXPECT_EQ(b.MargeGauche[i], i + 1);
        EXPECT_EQ(b.MargeBas[i], i + 1);
        EXPECT_EQ(b.HauteurMaxCellule[i], 30);
        EXPECT_EQ(b.HauteurMinCellule[i], 14);
        EXPECT_EQ(b.TailleCommentaire[i], 8);
        EXPECT_EQ(b.TailleStandard[i], 9);
        EXPECT_EQ(b.PiedDePage[i].Texte(), "pied " + std::to_string(i));
        EXPECT_EQ(b.NomPolice[i].Texte(), "Courier " + std::to_string(i));
    }
}

// The header is built from the current identity settings, so the expected text is computed on
// demand rather than written out. The defaults are run on the global block, which is saved and put
// back around the call.
std::string PibEnteteResponsables() {
    TParamImpBulletin sauve = ParamImpBulletin;
    ParamImpBulletinParDefaut();
    // Copied into a string before the block is restored, because the restore overwrites the field
    // the text sits in.
    std::string t = ParamImpBulletin.EnteteEmailResponsables;
    ParamImpBulletin = sauve;
    return t;
}
std::string PibEnteteMaitres() {
    TParamImpBulletin sauve = ParamImpBulletin;
    ParamImpBulletinParDefaut();
    std::string t = ParamImpBulletin.EnteteEmailMaitresDeStage;
    ParamImpBulletin = sauve;
    return t;
}

// The argument may be ParamImpBulletin itself: the two header helpers overwrite it for a moment
// but restore it before returning. JoindreBulletinClasse is not checked here since the defaults do
// not set it.
void PibAttendreDefauts(const TParamImpBulletin& b) {
    for (int i = 0; i < 4; ++i) {
        for (int32_t marge : {b.MargeGauche[i], b.MargeHaut[i], b.MargeDroite[i], b.MargeBas[i]}) EXPECT_EQ(marge, 10);
        EXPECT_EQ(b.HauteurMaxCellule[i], 20);
        EXPECT_EQ(b.HauteurMinCellule[i], 12);
        EXPECT_EQ(b.TailleCommentaire[i], 6);
        EXPECT_EQ(b.TailleStandard[i], 6);
        EXPECT_EQ(b.NomPolice[i].Texte(), "Arial");
        EXPECT_EQ(b.PiedDePage[i].Texte(), "");
    }
    EXPECT_EQ(b.Destinataires, 6);
    EXPECT_EQ(std::string(b.EnteteEmailResponsables), PibEnteteResponsables());
    EXPECT_EQ(std::string(b.EnteteEmailMaitresDeStage), PibEnteteMaitres());
}

TEST(ParamImpBulletin, LesDefautsEtLesEntetesConstruits) {
    PibGarde garde;
    ParametresBase& p = ParametresBaseCourante();
    // A full copy, not a second reference, as it has to survive the edits made through p.
    const ParametresBase avant = p;
    p.NomImprime.Affecter("");
    // Zeroing the bytes gives each text in the area a length byte of 0, so address, postcode, town
    // and e-mail all read as empty.
    std::fill(p.Coordonnees.begin(), p.Coordonnees.end(), 0);
    ParamImpBulletin.JoindreBulletinClasse = 1;
    ParamImpBulletinParDefaut();
    const std::string r = ParamImpBulletin.EnteteEmailResponsables;
    // Searching backwards from position 0 can only match at the very start, so this is a "begins
    // with" test.
    EXPECT_EQ(r.rfind("Madame, Monsieur,\r\n\r\n", 0), 0u) << r;
    // five empty identity fields still give their four separators
    EXPECT_EQ(r.substr(r.size() - 12), " -  -  -  - ");
    EXPECT_NE(std::string(ParamImpBulletin.EnteteEmailMaitresDeStage), r);
    EXPECT_EQ(ParamImpBulletin.JoindreBulletinClasse, 1) << "left alone by the defaults";

    p.NomImprime.Affecter("College Jean Moulin");
    std::vector<uint8_t> o(p.Coordonnees.size());
    PibTexte(o, 256, "1 rue Haute");
    PibTexte(o, 512, "69000");
    PibTexte(o, 523, "Lyon");
    PibTexte(o, 698, "secr@college.fr");
    std::memcpy(p.Coordonnees.data(), o.data(), o.size());
    ParamImpBulletinParDefaut();
    const std::string m = ParamImpBulletin.EnteteEmailMaitresDeStage;
    // The comparison starts at the school name, which leaves out the supervisors' greeting. The
    // order checked is name, then the texts at 256, 512, 523 and 698.
    EXPECT_EQ(m.substr(m.find("College")), "College Jean Moulin - 1 rue Haute - 69000 - Lyon - secr@college.fr");
    // a name longer than the field is cut at 1024 characters
    p.NomImprime.Affecter(std::string(255, 'n'));
    std::fill(o.begin(), o.end(), 0);
    // 255 characters is the longest text a length byte can describe. With its length at 256 it
    // fills the field up to 511 and leaves the postcode at 512 empty.
    for (size_t at : {size_t(256)}) PibTexte(o, at, std::string(255, 'a'));
    std::memcpy(p.Coordonnees.data(), o.data(), o.size());
    ParamImpBulletinParDefaut();
    EXPECT_LE(std::strlen(ParamImpBulletin.EnteteEmailResponsables), 1024u);
    // PibGarde does not restore these settings. The case uses only EXPECT checks, so this line is
    // reached even after a failure; an ASSERT added above could skip it.
    p = avant;
}

// The current layout goes through the user settings file and comes back byte for byte.
TEST(ParamImpBulletin, BlocCourantParLeFichierDesReglages) {
    PibGarde garde;
    ParamImpBulletinParDefaut();
    // These values differ from the defaults (10 for a margin, an empty footer, 6 for the
    // recipients), so a read that fell back to the defaults could not pass.
    ParamImpBulletin.MargeHaut[3] = 7;
    ParamImpBulletin.PiedDePage[1].Affecter("Bas de page");
    ParamImpBulletin.Destinataires = 1 | 6 | 8;
    ParamImpBulletin.LibelleLongMatiere = 1;
    // Marks a byte of the filler so that the memcmp below also proves that the filler makes the
    // round trip.
    ParamImpBulletin.Remplissage[1] = 0x5A;
    const TParamImpBulletin ecrit = ParamImpBulletin;
    const std::string fichier = EcrireParametresUtilisateurOctets();
    const size_t at = fichier.find(kBlocParamImpBulletin);
    ASSERT_NE(at, std::string::npos);
    // The block's length is stored as a 32-bit number two bytes after the end of its tag, and must
    // equal the full size of the current layout.
    EXPECT_EQ(LireU32(reinterpret_cast<const uint8_t*>(fichier.data()) + at + std::strlen(kBlocParamImpBulletin) + 2), 5532u);
    // Clears the block before reading, otherwise the comparison would succeed on what was still in
    // memory.
    ParamImpBulletinParDefaut();
    LireParametresUtilisateurOctets(reinterpret_cast<const uint8_t*>(fichier.data()), fichier.size());
    EXPECT_EQ(std::memcmp(&ParamImpBulletin, &ecrit, sizeof ecrit), 0);
    EXPECT_EQ(ParamImpBulletin.MargeHaut[3], 7);
    EXPECT_EQ(ParamImpBulletin.Destinataires, 15);
}

// Golden blocks of the three older layouts, chosen by the settings file's version.
TEST(ParamImpBulletin, AnciennesMisesEnPageDuFichierDesReglages) {
    PibGarde garde;
    {
        SCOPED_TRACE("8.x: 4248 bytes, the supervisors' header and the recipients from the defaults");
        std::vector<uint8_t> o(4248, 0);
        PibMisesEnPage(o);
        // Flags are one byte each from 3208 on: here 3208 is MoyenneGeneraleEnGras, 3210
        // NomAvantPrenom, 3211 JoindreBulletinClasse, 3213 ReleveAvecBulletin and 3217
        // TracerLignes.
        o[3208] = 0; o[3210] = 1; o[3211] = 1; o[3213] = 1; o[3217] = 1;
        // The count of 8 takes in the terminating zero.
        std::memcpy(o.data() + 3219, "Bonjour", 8);
        // The guardians' text takes 1025 bytes from 3219, so it ends just before 4244. In the
        // current layout the supervisors' text starts at 4244, so copying these tail bytes would
        // give a header beginning "AAAA" instead of the default one.
        std::memset(o.data() + 4244, 0x41, 4);
        PibVersion(8, 5, 0, 0);
        ASSERT_TRUE(ChargerParamImpBulletin(o.data(), o.size()));
        PibAttendreMisesEnPage(ParamImpBulletin);
        EXPECT_EQ(ParamImpBulletin.MoyenneGeneraleEnGras, 0);
        EXPECT_EQ(ParamImpBulletin.NomAvantPrenom, 1);
        EXPECT_EQ(ParamImpBulletin.JoindreBulletinClasse, 1);
        EXPECT_EQ(ParamImpBulletin.ReleveAvecBulletin, 1);
        EXPECT_EQ(ParamImpBulletin.TracerLignes, 1);
        EXPECT_STREQ(ParamImpBulletin.EnteteEmailResponsables, "Bonjour");
        EXPECT_EQ(std::string(ParamImpBulletin.EnteteEmailMaitresDeStage), PibEnteteMaitres());
        EXPECT_EQ(ParamImpBulletin.Destinataires, 6);
    }
    {
        SCOPED_TRACE("7.x: 4244 bytes, from the recipients on set as the older files had it");
        std::vector<uint8_t> o(4244, 0);
        PibMisesEnPage(o);
        o[3211] = 1; o[3212] = 1; o[3218] = 1; o[3216] = 0;
        std::memcpy(o.data() + 3219, "Salut", 6);
        // Plants values this layout cannot supply. The checks for 6 and 0 at the end of the block
        // fail if the reader leaves them as they were.
        ParamImpBulletin.Destinataires = 1;
        ParamImpBulletin.LibelleLongMatiere = 1;
        PibVersion(7, 0, 0, 0);
        ASSERT_TRUE(ChargerParamImpBulletin(o.data(), o.size()));
        PibAttendreMisesEnPage(ParamImpBulletin);
        EXPECT_EQ(ParamImpBulletin.JoindreBulletinClasse, 1);
        EXPECT_EQ(ParamImpBulletin.ServicesSansNote, 1);
        EXPECT_EQ(ParamImpBulletin.PiedsDePage, 1);
        EXPECT_EQ(ParamImpBulletin.FormatEnveloppe, 0);
        EXPECT_STREQ(ParamImpBulletin.EnteteEmailResponsables, "Salut");
        EXPECT_EQ(std::string(ParamImpBulletin.EnteteEmailMaitresDeStage), PibEnteteMaitres());
        EXPECT_EQ(ParamImpBulletin.Destinataires, 6);
        EXPECT_EQ(ParamImpBulletin.LibelleLongMatiere, 0);
    }
    // The old number is not a plain flag: 1 must give 0 and 2 must give 1, so testing for non-zero
    // would be wrong.
    for (const auto& [releve, attendu] : {std::pair{1, 0}, std::pair{2, 1}}) {
        SCOPED_TRACE("6.x: 4248 raw bytes, an int32 asking for the transcript " + std::to_string(releve));
        std::vector<uint8_t> o(4248, 0);
        PibMisesEnPage(o);
        o[3211] = 1; // not read
        // The int32 covers 3212 to 3215, which pushes the following flags two bytes further than
        // in 8.x: TracerLignes is at 3219 instead of 3217, and the text starts at 3220.
        PibI32(o, 3212, releve);
        o[3216] = 0; o[3217] = 1; o[3218] = 0; o[3219] = 1;
        std::memcpy(o.data() + 3220, "Ancien", 7);
        PibVersion(6, 2, 0, 0);
        ASSERT_TRUE(ChargerParamImpBulletin(o.data(), o.size()));
        PibAttendreMisesEnPage(ParamImpBulletin);
        EXPECT_EQ(ParamImpBulletin.ReleveAvecBulletin, attendu);
        // The 7.x block above left this at 1 and the defaults do not touch it, so on the first
        // pass the 0 shows that the reader itself clears it.
        EXPECT_EQ(ParamImpBulletin.JoindreBulletinClasse, 0);
        EXPECT_EQ(ParamImpBulletin.ServicesSansNote, 0);
        EXPECT_EQ(ParamImpBulletin.SupprimerEspaces, 0);
        EXPECT_EQ(ParamImpBulletin.RemonterPied, 1);
        EXPECT_EQ(ParamImpBulletin.FormatEnveloppe, 0);
        EXPECT_EQ(ParamImpBulletin.TracerLignes, 1);
        EXPECT_STREQ(ParamImpBulletin.EnteteEmailResponsables, "Ancien");
        EXPECT_EQ(std::string(ParamImpBulletin.EnteteEmailMaitresDeStage), PibEnteteMaitres());
        EXPECT_EQ(ParamImpBulletin.Destinataires, 6);
    }
}

// A block cut short in any layout: false and the whole defaults, no half-copied bytes (the older
// readers used to answer success; the current one left what it had read).
TEST(ParamImpBulletin, BlocCourtDonneLesDefauts) {
    PibGarde garde;
    struct Cas {
        uint16_t majeure;
        size_t taille;
    };
    // The first four sizes are one byte short of their layout (4248, 4244, 4248 and 5532). 100
    // stops inside the heights, and 0 goes with a null pointer.
    for (const Cas& c : {Cas{6, 4247}, Cas{7, 4243}, Cas{8, 4247}, Cas{9, 5531}, Cas{9, 100}, Cas{9, 0}}) {
        SCOPED_TRACE(std::to_string(c.majeure) + " / " + std::to_string(c.taille));
        // At least one byte is allocated, so the buffer can exist for size 0; the call below then
        // passes null instead of its address.
        std::vector<uint8_t> o(std::max<size_t>(c.taille, 1), 0);
        // PibMisesEnPage writes without checking, so the 100-byte and empty cases stay at zero.
        if (o.size() >= 3208) PibMisesEnPage(o);
        if (o.size() >= 3212) o[3211] = 1;
        ParamImpBulletinParDefaut();
        // Set against the 1 placed at 3211 in the longer buffers: if the reader copied flags
        // before noticing the short length, the last check would find 1.
        ParamImpBulletin.JoindreBulletinClasse = 0;
        PibVersion(c.majeure, 0, 0, 0);
        EXPECT_FALSE(ChargerParamImpBulletin(c.taille ? o.data() : nullptr, c.taille));
        PibAttendreDefauts(ParamImpBulletin);
        EXPECT_EQ(ParamImpBulletin.JoindreBulletinClasse, 0);
    }
    // through the settings file: a block cut short in the file gives the defaults as well
    ParamImpBulletinParDefaut();
    std::string fichier = EcrireParametresUtilisateurOctets();
    // Changed after the file was written, so the 6 expected below can only come from the read.
    ParamImpBulletin.TailleStandard[0] = 9;
    // Counted from the start of the tag, 100 bytes end well inside the 5532-byte block.
    fichier.resize(fichier.find(kBlocParamImpBulletin) + 100);
    LireParametresUtilisateurOctets(reinterpret_cast<const uint8_t*>(fichier.data()), fichier.size());
    PibAttendreDefauts(ParamImpBulletin);
}

// Damaged values in a whole block: each comes back to its default, alone.
TEST(ParamImpBulletin, ValeursHorsBornesReparees) {
    PibGarde garde;
    PibVersion(9, 0, 1, 6);
    std::vector<uint8_t> o(5532, 0);
    PibMisesEnPage(o);
    PibI32(o, 120 + 4 * 2, 0);       // standard size of layout 2: 0
    PibI32(o, 104 + 4 * 1, -3);      // comment size of layout 1
    PibI32(o, 72 + 4 * 3, 41);       // max height of layout 3
    // Minimum heights are picked from a list, so 13 is refused although it lies between the
    // accepted 12 and 14.
    PibI32(o, 88 + 4 * 0, 13);       // min height: not a choice
    // A left margin of 11 comes back as 0, not as the 10 that ParamImpBulletinParDefaut gives. The
    // 3 of layout 2 is kept.
    PibI32(o, 8 + 4 * 1, 11);        // left margin
    o[4 + 3] = 7;                    // portrait
    o[3214] = 9;                     // close up the space
    o[5269] = 2;                     // grey average
    o[5270] = 2 | 16;                // one guardians bit and a bit of nothing
    // 2050 bytes from 3219 end just before 5269, so both texts lose their terminator while the two
    // damaged bytes set above stay in place. After the repair each text is 1024 characters long,
    // the last byte being the terminator.
    std::memset(o.data() + 3219, 'x', 1025 * 2); // two unterminated texts
    ASSERT_TRUE(ChargerParamImpBulletin(o.data(), o.size()));
    const TParamImpBulletin& b = ParamImpBulletin;
    EXPECT_EQ(b.TailleStandard[2], 6);
    EXPECT_EQ(b.TailleStandard[1], 9);
    EXPECT_EQ(b.TailleCommentaire[1], 6);
    EXPECT_EQ(b.HauteurMaxCellule[3], 20);
    EXPECT_EQ(b.HauteurMaxCellule[2], 30);
    EXPECT_EQ(b.HauteurMinCellule[0], 12);
    EXPECT_EQ(b.MargeGauche[1], 0);
    EXPECT_EQ(b.MargeGauche[2], 3);
    EXPECT_EQ(b.Portrait[3], 0);
    EXPECT_EQ(b.SupprimerEspaces, 1);
    EXPECT_EQ(b.GriserFondMoyenne, 0);
    EXPECT_EQ(b.Destinataires, 6);
    EXPECT_EQ(std::strlen(b.EnteteEmailResponsables), 1024u);
    EXPECT_EQ(std::strlen(b.EnteteEmailMaitresDeStage), 1024u);

    SCOPED_TRACE("every size at 0: the whole defaults");
    std::vector<uint8_t> z(5532, 0);
    PibMisesEnPage(z);
    // 64 bytes from 72 cover both heights and both font sizes for the four layouts. The margins
    // and fonts stay valid in the buffer, yet the expected result is the whole defaults, with the
    // call still returning true.
    std::memset(z.data() + 72, 0, 64);
    ASSERT_TRUE(ChargerParamImpBulletin(z.data(), z.size()));
    PibAttendreDefauts(ParamImpBulletin);
}

// Golden ".imp" sidecars: what the file holds is laid over the defaults, then repaired.
TEST(ParamImpBulletin, FichiersAnnexes) {
    PibGarde garde;
    {
        SCOPED_TRACE("1.0.4.0: margins moved, the standard size only, the sizes it lacks from the defaults");
        // In this layout the portrait flags are at 52 and the margins start at 56, 48 bytes
        // further than in the later ones, while the standard size stays at 120 and the fonts at
        // 2184. A different value per margin shows any swap between them.
        std::vector<uint8_t> s(3208 + 40, 0);
        for (int i = 0; i < 4; ++i) {
            s[52 + i] = i == 1;
            PibI32(s, 56 + 4 * i, 2);
            PibI32(s, 72 + 4 * i, 3);
            PibI32(s, 88 + 4 * i, 4);
            PibI32(s, 104 + 4 * i, 5);
            PibI32(s, 120 + 4 * i, i == 0 ? 0 : 7); // a zero size is not kept
            PibTexte(s, 2184 + 256 * i, "Times");
        }
        VersionFichierAnnexe = {1, 0, 4, 0};
        ConvertirParamImpBulletinAnnexe(s.data(), s.size());
        const TParamImpBulletin& b = ParamImpBulletin;
        EXPECT_EQ(b.Reserve0[0], 0);
        EXPECT_EQ(b.Portrait[1], 1);
        EXPECT_EQ(b.MargeGauche[3], 2);
        EXPECT_EQ(b.MargeHaut[3], 3);
        EXPECT_EQ(b.MargeDroite[3], 4);
        EXPECT_EQ(b.MargeBas[3], 5);
        EXPECT_EQ(b.TailleStandard[0], 6);
        EXPECT_EQ(b.TailleStandard[1], 7);
        EXPECT_EQ(b.HauteurMaxCellule[1], 20);
        EXPECT_EQ(b.HauteurMinCellule[1], 12);
        EXPECT_EQ(b.TailleCommentaire[1], 6);
        EXPECT_EQ(b.NomPolice[2].Texte(), "Times");
        // The buffer holds no 1 for this flag, so the value has to come from the defaults laid
        // down first.
        EXPECT_EQ(b.MoyenneGeneraleEnGras, 1);
        EXPECT_EQ(b.Destinataires, 6);
        EXPECT_EQ(std::string(b.EnteteEmailResponsables), PibEnteteResponsables());
    }
    {
        SCOPED_TRACE("4.x: the pair, the name order and the three options at their places");
        std::vector<uint8_t> s(3236, 0);
        PibMisesEnPage(s);
        // The last four bytes, 3232 to 3235, are SupprimerEspaces, RemonterPied, FormatEnveloppe
        // and TracerLignes. The first two are 0 and the other two 1, so a shift by two places
        // would be seen.
        s[3222] = 0; s[3223] = 1; s[3227] = 1;
        s[3232] = 0; s[3233] = 0; s[3234] = 1; s[3235] = 1;
        VersionFichierAnnexe = {4, 1, 0, 0};
        ConvertirParamImpBulletinAnnexe(s.data(), s.size());
        const TParamImpBulletin& b = ParamImpBulletin;
        PibAttendreMisesEnPage(b);
        EXPECT_EQ(b.MoyenneGeneraleEnGras, 0);
        EXPECT_EQ(b.NomAvantPrenom, 1);
        EXPECT_EQ(b.SupprimerEspaces, 0);
        EXPECT_EQ(b.RemonterPied, 0);
        EXPECT_EQ(b.FormatEnveloppe, 1);
        EXPECT_EQ(b.TracerLignes, 1);
        EXPECT_EQ(b.Destinataires, 6) << "a sidecar without recipients must not refuse every print";
        EXPECT_EQ(std::string(b.EnteteEmailMaitresDeStage), PibEnteteMaitres());
    }
    {
        SCOPED_TRACE("9.x: the whole block, repaired");
        std::vector<uint8_t> s(5532, 0);
        PibMisesEnPage(s);
        PibI32(s, 120, 0);
        // 8 alone is a valid choice of recipients and must be kept, unlike the damaged value that
        // the repair turns into 6.
        s[5270] = 8;
        VersionFichierAnnexe = {9, 0, 1, 0};
        ConvertirParamImpBulletinAnnexe(s.data(), s.size());
        EXPECT_EQ(ParamImpBulletin.TailleStandard[0], 6);
        EXPECT_EQ(ParamImpBulletin.TailleStandard[1], 9);
        EXPECT_EQ(ParamImpBulletin.Destinataires, 8);
    }
    {
        SCOPED_TRACE("a sidecar cut short: the defaults");
        // One byte less than the 3236 of the 4.x layout, which cuts off TracerLignes. The block
        // still holds the 9.x values from above, so the defaults have to be written afresh.
        std::vector<uint8_t> s(3235, 0);
        PibMisesEnPage(s);
        VersionFichierAnnexe = {4, 1, 0, 0};
        ConvertirParamImpBulletinAnnexe(s.data(), s.size());
        PibAttendreDefauts(ParamImpBulletin);
        VersionFichierAnnexe = {9, 0, 1, 0};
        // A null pointer with size 0 stands for a sidecar without this block and must not be read.
        ConvertirParamImpBulletinAnnexe(nullptr, 0);
        PibAttendreDefauts(ParamImpBulletin);
    }
    // what follows the printers in a sidecar of this version: the layouts as they are
    std::vector<uint8_t> s(5532, 0);
    PibMisesEnPage(s);
    VersionFichierAnnexe = {9, 0, 1, 0};
    ConvertirParamImpBulletinAnnexe(s.data(), s.size());
    PibAttendreMisesEnPage(ParamImpBulletin);
}

} // namespace
} // namespace tvl
