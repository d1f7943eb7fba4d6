/*
 * Loads a base's side files into memory whole and walks each one with a bounds-checked cursor: a
 * two-byte marker, a 64-byte header opening with the version, then records and loose bytes. The
 * version decides which header offsets and trailing bytes count, so the order of the reads is the
 * file format itself. Column and printer records are kept as pointers into the buffer and handed
 * to the dialog and print services only once the reads before them have succeeded. The appraisal
 * bank follows the same path and can also be written back. A file that ends early raises
 * EFinAnnexe, which the file-level readers turn into defaults or a refusal.
 */
#include "basefile/FichiersAnnexes.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "basefile/EditionsPourDonnees.h"
#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/CoquillePourDonnees.h"
#include "recordstore/CrochetsReseau.h"
#include "tables/notes/BanqueAppreciations.h"
#include "tables/DialoguesPourDonnees.h"
#include "tables/NotesPourDonnees.h"
#include "tables/PersonnesPourDonnees.h"
#include "tables/structure/SelectionPeriodes.h"

namespace tvl {

namespace fs = std::filesystem;

// Versions of the last files read. The first two are set as soon as the header is decoded, even if
// the file is then passed over as too new; the third only when a whole appraisal file has been
// accepted. A missing file leaves the earlier value.
VersionAnnexe VersionConfiguration{}, VersionFichierAnnexe{}, VersionAppreciations{};
ReglagesConfiguration Configuration;
// Raised by any refused appraisal file and not lowered by a later good one;
// InitialiserFichiersAnnexes clears it.
bool EchecChargementAnnexe = false;

namespace {

// Stamped on the appraisal files written here, and also the newest version the appraisal reader
// accepts.
constexpr VersionAnnexe kVersionEcrite{9, 0, 1, 6};
constexpr size_t kTailleColonne = 108;

bool AvantFichiersAnnexes(const VersionAnnexe& v, uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return v < VersionAnnexe{a, b, c, d}; }
bool Apres(const VersionAnnexe& v, uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return v > VersionAnnexe{a, b, c, d}; }

// The bytes of a file, every read checked against what is left.
class LecteurFichiersAnnexes {
public:
    // Keeps a reference, not a copy: the buffer must outlive the reader and every pointer Bloc
    // returns, and must not be resized meanwhile.
    explicit LecteurFichiersAnnexes(const std::vector<uint8_t>& o) : o_(o) {}
    size_t Restant() const { return o_.size() - pos_; }
    const uint8_t* Bloc(size_t n) {
        // Thrown before the position moves, so pos_ never passes the end and the subtraction in
        // Restant cannot wrap.
        if (n > Restant()) throw EFinAnnexe("fin de fichier");
        const uint8_t* p = o_.data() + pos_;
        pos_ += n;
        return p;
    }
    uint8_t U8() { return *Bloc(1); }
    uint16_t U16() {
        const uint8_t* p = Bloc(2);
        return uint16_t(p[0] | p[1] << 8);
    }
    uint32_t U32() {
        const uint8_t* p = Bloc(4);
        return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    }
    // n records of the given size: the count is checked before anything is taken.
    std::vector<const uint8_t*> Enregistrements(size_t n, size_t taille) {
        // Dividing avoids the overflow that n * taille could have. With 250 bytes left and records
        // of 108, 250 / 108 is 2, so a count of 3 is refused.
        if (taille && n > Restant() / taille) throw EFinAnnexe("nombre d'enregistrements");
        std::vector<const uint8_t*> r;
        for (size_t i = 0; i < n; ++i) r.push_back(Bloc(taille));
        return r;
    }

private:
    const std::vector<uint8_t>& o_;
    size_t pos_ = 0;
};

// Little-endian word with no bounds check: the caller must already hold the bytes, as with the
// 64-byte header or the first 40 bytes of a printer record.
uint16_t Mot(const uint8_t* entete, size_t decalage) { return uint16_t(entete[decalage] | entete[decalage + 1] << 8); }
uint8_t Bas(const uint8_t* entete, size_t decalage) { return entete[decalage]; }

bool LireFichier(const std::string& chemin, std::vector<uint8_t>& octets) {
    std::ifstream f(win::NativePath(chemin), std::ios::binary);
    // False means only that the file could not be opened. An empty file gives true and no bytes,
    // and the readers then reject it at the marker.
    if (!f) return false;
    octets.assign(std::istreambuf_iterator<char>(f), {});
    return true;
}

std::string JoindreFichiersAnnexes(const std::string& dossier, const std::string& nom) {
    // Without this case an empty folder would give "/name", a path from the root.
    if (dossier.empty()) return nom;
    return dossier.back() == '/' ? dossier + nom : dossier + "/" + nom;
}

void Avertir(const char* cle) { ControlesDonnees.AfficherMessage(TraduireCle(cle), {}); }

} // namespace

bool EstVersionConfigurationAnterieure(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return AvantFichiersAnnexes(VersionConfiguration, a, b, c, d); }
bool EstVersionConfigurationPosterieure(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return Apres(VersionConfiguration, a, b, c, d); }
bool EstVersionFichierAnnexeAnterieure(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return AvantFichiersAnnexes(VersionFichierAnnexe, a, b, c, d); }
bool EstVersionFichierAnnexePosterieure(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return Apres(VersionFichierAnnexe, a, b, c, d); }
bool EstVersionAppreciationsAnterieure(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return AvantFichiersAnnexes(VersionAppreciations, a, b, c, d); }

// ---------------------------------------------------------------- .cfg

void InitialiserReglagesReserves() { Configuration.Reserves = {9, 0}; }

void InitialiserConfiguration() {
    const auto reserves = Configuration.Reserves;
    // Replaced before the calls below, which are given fields of Configuration and must see the
    // defaults.
    Configuration = ReglagesConfiguration{};
    Configuration.Reserves = reserves;
    DialoguesDonnees.RecalculerColonnes();
    SemaineCourante(Configuration.DebutVieScolaire, Configuration.FinVieScolaire);
    PersonnesDonnees.AppliquerColonnesListeEleves();
    CoquilleDonnees.AppliquerSauvegardeAutomatique(true, Configuration.IndexIntervalle);
    InitialiserReglagesReserves();
}

void LireFluxConfiguration(const std::vector<uint8_t>& octets) {
    LecteurFichiersAnnexes l(octets);
    // The marker is stepped over without being compared. A file under two bytes throws here,
    // before the defaults are set; LireFichierConfiguration sets them in its catch.
    l.Bloc(2);
    // Defaults come first, so both the return for a newer version and an early end of file leave
    // them in force.
    InitialiserConfiguration();
    // Read into a copy: a file that ends early changes nothing.
    ReglagesConfiguration c = Configuration;
    const uint8_t* h = l.Bloc(64);
    VersionAnnexe v{Mot(h, 0), Mot(h, 2), Mot(h, 4), 0};
    const bool ancien = AvantFichiersAnnexes(v, 1, 0, 5, 0);
    // the build is part of the version compared: a 9.0.1.7 file is newer than this program
    if (!ancien) v[3] = Mot(h, 6);
    // Stored before the version test and before any column is applied, so the
    // EstVersionConfiguration functions already answer for this file.
    VersionConfiguration = v;
    if (Apres(v, 9, 0, 1, 6)) return;
    const size_t n = ancien ? Mot(h, 6) : Mot(h, 8);
    const std::vector<const uint8_t*> colonnes = l.Enregistrements(n, kTailleColonne);
    c.MasquerZentil = Bas(h, ancien ? 8 : 10);
    const uint8_t reserve1 = h[ancien ? 10 : 12];
    const uint8_t reserve2 = Bas(h, ancien ? 12 : 14);
    // A first byte of 0 is replaced by its default, 9; the second byte is kept either way.
    c.Reserves = reserve1 == 0 ? std::array<uint8_t, 2>{9, reserve2} : std::array<uint8_t, 2>{reserve1, reserve2};
    if (!ancien) {
        if (!AvantFichiersAnnexes(v, 1, 0, 8, 4) && AvantFichiersAnnexes(v, 1, 0, 10, 0)) {
            c.ValeurAncienneLienPeriodeService = Mot(h, 16);
            c.OrdreChronologique = 0;
        } else {
            c.OrdreChronologique = Bas(h, 16);
        }
    }
    c.MasquerDonneesAutresProfesseurs = Bas(h, 18);
    // From here values come from the bytes behind the column records, mixed with header fields.
    // Each U8, U16, U32 or Bloc moves the cursor, so adding, dropping or reordering one shifts
    // everything after it.
    c.SauvegardeAutomatique = l.U8();
    // An unused byte, taken so that the interval is read at its right place.
    l.U8();
    c.IndexIntervalle = l.U16();
    if (!AvantFichiersAnnexes(v, 1, 1, 0, 3))
        for (std::string& nom : c.ColonnesTri) {
            // Each name fills 31 bytes, a length then up to 30 characters, whatever its real
            // length. A length of 200 is cut to 30, which keeps the copy inside the block.
            const uint8_t* s = l.Bloc(31);
            nom.assign(reinterpret_cast<const char*>(s + 1), std::min<size_t>(s[0], 30));
        }
    if (!AvantFichiersAnnexes(v, 3, 0, 0, 0)) {
        c.CouleurAlternance = l.U32();
        if (AvantFichiersAnnexes(v, 3, 0, 0, 12)) c.DemiJourneesBrutes = Bas(h, 20);
        c.ArchiverCourriers = Bas(h, 22);
        c.NomsSequences = Bas(h, 24);
        c.TitreEleves = h[26];
    }
    // Both dates must be present; if either is 0, the pair set by InitialiserConfiguration stays.
    if (Mot(h, 28) != 0 && Mot(h, 30) != 0) {
        c.DebutVieScolaire = Mot(h, 28);
        c.FinVieScolaire = Mot(h, 30);
    }
    c.ImprimerDateHeure = Bas(h, 32);
    if (!AvantFichiersAnnexes(v, 3, 0, 1, 0)) c.GraphesMoyenneClasse = Bas(h, 34);
    if (!AvantFichiersAnnexes(v, 4, 0, 0, 0)) {
        c.GraphesRepartition = Bas(h, 36);
        c.GraphesMoyenneNiveau = Bas(h, 38);
        c.GraphesParMatiere = Bas(h, 40);
        c.LigneMediane = Bas(h, 50);
        c.LigneHaute = Bas(h, 52);
        c.LigneBasse = Bas(h, 54);
        c.ColonneRang = AvantFichiersAnnexes(v, 6, 0, 0, 0) ? 0 : Bas(h, 58);
        c.Regroupement = Bas(h, 56);
    }
    c.NomAvantPrenom = AvantFichiersAnnexes(v, 9, 0, 0, 14) ? 0 : Bas(h, 48);
    if (AvantFichiersAnnexes(v, 6, 0, 0, 0)) {
        c.OptionsNotes = {1, 0, 0, 0};
    } else if (AvantFichiersAnnexes(v, 7, 0, 0, 8)) {
        const uint8_t* o = l.Bloc(3);
        c.OptionsNotes = {1, o[0], o[1], o[2]};
    } else {
        const uint8_t* o = l.Bloc(4);
        c.OptionsNotes = {o[0], o[1], o[2], o[3]};
    }
    // The product passes 1 only when no byte is 0 and one exceeds 1: {1, 2, 1, 1} gives 2 and is
    // reset, {1, 1, 1, 1} is kept. Even 255 four times, 4,228,250,625, fits in 32 bits.
    if (uint32_t(c.OptionsNotes[0]) * c.OptionsNotes[1] * c.OptionsNotes[2] * c.OptionsNotes[3] > 1) c.OptionsNotes = {1, 0, 0, 0};
    if (!AvantFichiersAnnexes(v, 6, 0, 0, 0) && AvantFichiersAnnexes(v, 8, 0, 0, 0)) l.U8();
    c.CorrectionOrthographique = AvantFichiersAnnexes(v, 8, 0, 0, 0) ? 1 : l.U8();
    // the whole file was read: its settings are taken
    Configuration = c;
    // a file older than 1.0.10.0 shows the pupils' sex column whatever its row says
    for (const uint8_t* r : colonnes) DialoguesDonnees.AppliquerColonneStockee(r, AvantFichiersAnnexes(v, 1, 0, 10, 0));
    // Comes after the assignment, with the file's values, because InitialiserConfiguration has
    // already applied the default ones.
    CoquilleDonnees.AppliquerSauvegardeAutomatique(c.SauvegardeAutomatique != 0, c.IndexIntervalle);
}

void LireFichierConfiguration(const std::string& repertoire, const std::string& nomBase) {
    std::vector<uint8_t> octets;
    if (!LireFichier(JoindreFichiersAnnexes(repertoire, AvecExtension(NomAffichageBase(nomBase), ".cfg")), octets)) {
        InitialiserConfiguration();
    } else {
        try {
            LireFluxConfiguration(octets);
        } catch (const EFinAnnexe&) {
            // An older program's file cut short: kept as it is, the defaults used.
            InitialiserConfiguration();
            // The column list needs no second refresh here: InitialiserConfiguration has just done
            // it.
            return;
        }
    }
    PersonnesDonnees.AppliquerColonnesListeEleves();
}

// ---------------------------------------------------------------- .imp

void LireFluxImpression(const std::vector<uint8_t>& octets, const VersionAnnexe& versionBase) {
    LecteurFichiersAnnexes l(octets);
    l.Bloc(2);
    EditionsDonnees.DefautsBulletins();
    const uint8_t* h = l.Bloc(64);
    VersionAnnexe v{Mot(h, 0), Mot(h, 2), Mot(h, 4), 0};
    const bool ancien = AvantFichiersAnnexes(v, 1, 0, 5, 0);
    if (!ancien) v[3] = Mot(h, 6);
    VersionFichierAnnexe = v;
    if (Apres(v, 9, 0, 1, 6) || v > versionBase) return;
    const size_t n1 = ancien ? Mot(h, 6) : Mot(h, 8);
    const size_t n2 = ancien ? Mot(h, 8) : Mot(h, 10);
    const std::vector<const uint8_t*> colonnes = l.Enregistrements(n1, kTailleColonne);
    std::vector<std::pair<const uint8_t*, size_t>> imprimantes;
    // Every printer record takes at least 40 bytes, so this bounds the count before the loop: 100
    // bytes left allow two records at most.
    if (n2 > l.Restant() / 40) throw EFinAnnexe("nombre d'imprimantes");
    for (size_t i = 0; i < n2; ++i) {
        // the record's own size and its driver's extra bytes, read before the record is taken
        const size_t reste = l.Restant();
        const uint8_t* debut = l.Bloc(40);
        const size_t taille = size_t(Mot(debut, 36)) + Mot(debut, 38);
        // The lower bound keeps taille - 40 from wrapping to a huge size. The upper one uses
        // reste, measured before the first 40 bytes were taken, because taille covers the whole
        // record.
        if (taille < 40 || taille > reste) throw EFinAnnexe("taille d'imprimante");
        l.Bloc(taille - 40);
        imprimantes.push_back({debut, taille});
    }
    // Nothing is applied until all columns and printers have been checked, so a bad size leaves
    // only the defaults.
    for (const uint8_t* r : colonnes) DialoguesDonnees.AppliquerColonneStockee(r, false);
    for (const auto& [r, t] : imprimantes) EditionsDonnees.GarderReglageImprimante(r, t);
    const size_t reste = l.Restant();
    // Whatever remains is passed on as one block, or as a null pointer with size 0 when the file
    // ends here.
    EditionsDonnees.LireSuite(reste ? l.Bloc(reste) : nullptr, reste);
}

void LireFichierImpression(const std::string& repertoire, const std::string& nomBase, const VersionAnnexe& versionBase) {
    std::vector<uint8_t> octets;
    if (!LireFichier(JoindreFichiersAnnexes(repertoire, AvecExtension(NomAffichageBase(nomBase), ".imp")), octets)) {
        EditionsDonnees.DefautsBulletins();
    } else {
        try {
            LireFluxImpression(octets, versionBase);
        } catch (const EFinAnnexe&) {
            EditionsDonnees.DefautsBulletins();
            return;
        }
    }
    PersonnesDonnees.AppliquerColonnesListeEleves();
}

// ---------------------------------------------------------------- .app

size_t TailleFamille(const VersionAnnexe& v) { return TailleFamilleEchange(v); }

// Record sizes depend on the version: reading must use the file's own, writing kVersionEcrite.
size_t TailleAppreciation(const VersionAnnexe& v) { return TailleAppreciationEchange(v); }

std::vector<uint8_t> EcrireFluxAppreciations(int32_t& nombre, uint32_t proprietaire) {
    const EnregistrementsAppreciations e = LireBanqueAppreciations(proprietaire);
    std::vector<uint8_t> o;
    auto mot = [&](uint16_t m) {
        o.push_back(uint8_t(m));
        o.push_back(uint8_t(m >> 8));
    };
    mot(kMarqueAppreciations);
    for (uint32_t x : kVersionEcrite) mot(uint16_t(x));
    mot(uint16_t(e.Familles.size()));
    mot(uint16_t(e.Appreciations.size()));
    // Completes the header: 8 bytes of version, 4 of counts and 52 of zeros make the 64 that the
    // reader takes after the marker.
    o.resize(o.size() + 52, 0);
    for (const auto& r : e.Familles) {
        std::vector<uint8_t> f = r;
        // Brings each record to the fixed size of the written version, padding with zeros or
        // cutting, since the reader finds records by size alone.
        f.resize(TailleFamille(kVersionEcrite), 0);
        o.insert(o.end(), f.begin(), f.end());
    }
    for (const auto& r : e.Appreciations) {
        std::vector<uint8_t> a = r;
        a.resize(TailleAppreciation(kVersionEcrite), 0);
        o.insert(o.end(), a.begin(), a.end());
    }
    nombre = int32_t(e.Appreciations.size());
    return o;
}

void EcrireFichierAppreciations(const std::string& nom, int32_t& nombre, uint32_t proprietaire) {
    const std::string chemin = JoindreFichiersAnnexes(DossierDe(nom), AvecExtension(NomFichierDe(nom), ".app"));
    int32_t ecrits = 0;
    const std::vector<uint8_t> octets = EcrireFluxAppreciations(ecrits, proprietaire);
    // Written beside, then renamed: a failure leaves no half file and the previous one whole.
    const std::string temporaire = chemin + ".partiel";
    const std::string natif = win::NativePath(temporaire);
    FILE* f = std::fopen(natif.c_str(), "wb");
    if (!f) return;
    const bool ecrit = std::fwrite(octets.data(), 1, octets.size(), f) == octets.size();
    // Buffered bytes may reach the disk only at closing, so a failed fclose counts as a failed
    // write.
    const bool ferme = std::fclose(f) == 0;
    std::error_code ec;
    // The rename is tried only if writing and closing both succeeded; the comma then tests the
    // error code it has just filled.
    if (!ecrit || !ferme || (fs::rename(natif, win::NativePath(chemin), ec), ec)) {
        fs::remove(natif, ec);
        return;
    }
    nombre = ecrits;
}

namespace {

// The marker, the header and every record checked before the bank changes: a refused file leaves
// it as it was. avertir: the refusal is shown (the establishment's bank beside a teacher's is
// passed over in silence).
bool LireContenuAppreciations(const std::vector<uint8_t>& octets, bool reinitialiser, bool importer, uint32_t proprietaire,
                              bool avertir) {
    auto refuser = [&](const char* cle) {
        EchecChargementAnnexe = true;
        if (avertir) Avertir(cle);
        return false;
    };
    // The size test must stay first: it protects the two byte reads. On disk the marker is FE then
    // FF.
    if (octets.size() < 2 || (octets[0] | octets[1] << 8) != kMarqueAppreciations) return refuser("TvlFichierFichierInconnu");
    EnregistrementsAppreciations e;
    VersionAnnexe v{};
    try {
        LecteurFichiersAnnexes l(octets);
        l.Bloc(2);
        const uint8_t* h = l.Bloc(64);
        v = {Mot(h, 0), Mot(h, 2), Mot(h, 4), Mot(h, 6)};
        if (Apres(v, kVersionEcrite[0], kVersionEcrite[1], kVersionEcrite[2], kVersionEcrite[3]))
            return refuser("TvlFichierAppreciationsVersionUlterieure");
        // Records are copied out of the buffer with the size of the file's version;
        // AjouterBanqueAppreciations receives that version along with them.
        for (const uint8_t* r : l.Enregistrements(Mot(h, 8), TailleFamille(v))) e.Familles.emplace_back(r, r + TailleFamille(v));
        for (const uint8_t* r : l.Enregistrements(Mot(h, 10), TailleAppreciation(v)))
            e.Appreciations.emplace_back(r, r + TailleAppreciation(v));
    } catch (const EFinAnnexe&) {
        return refuser("TvlFichierInvalide");
    }
    VersionAppreciations = v;
    // The bank is emptied only after the whole file has been parsed. An import adds to it even
    // when reinitialiser is true, which is what LireFichierAppreciations passes in both cases.
    if (reinitialiser && !importer) ReinitialiserBanqueAppreciations();
    AjouterBanqueAppreciations(e, v, importer, proprietaire);
    return true;
}

// The base's bank file name: its shown name, with short file names without its spaces and cut to
// eight characters; ".app".
std::string NomBanqueBase(const std::string& nomBase) {
    std::string nom = NomAffichageBase(nomBase);
    // With short names on, a shown name of "Lycee du Parc" becomes "LyceeduParc", then
    // "LyceeduP.app".
    if (Entete.Reglages[10] != 0) {
        std::string court;
        for (char c : AvecExtension(nom, "")) if (c != ' ') court += c;
        nom = court.substr(0, 8);
    }
    return AvecExtension(nom, ".app");
}

} // namespace

bool LireFluxAppreciations(const std::vector<uint8_t>& octets, bool reinitialiser, bool importer, uint32_t proprietaire) {
    return LireContenuAppreciations(octets, reinitialiser, importer, proprietaire, true);
}

bool LireFichierAppreciations(const std::string& repertoireOuChemin, bool importer, uint32_t proprietaire, const std::string& nomBase) {
    std::string chemin = repertoireOuChemin;
    if (!importer)
        chemin = JoindreFichiersAnnexes(repertoireOuChemin, proprietaire == 0
                                                               ? NomBanqueBase(nomBase)
                                                               : AvecExtension(NomFichierBanqueProfesseur(proprietaire, Entete.Reglages[10] != 0), ".app"));
    std::vector<uint8_t> octets;
    if (!LireFichier(chemin, octets)) {
        // For a base load, no file means an empty bank and counts as success. For an import it is
        // a failure, and the bank is untouched.
        if (!importer) ReinitialiserBanqueAppreciations();
        return !importer;
    }
    return LireFluxAppreciations(octets, true, importer, proprietaire);
}

bool LireFichierAppreciationsEtablissement(const std::string& repertoire, const std::string& nomBase, uint32_t proprietaire) {
    std::vector<uint8_t> octets;
    if (!LireFichier(JoindreFichiersAnnexes(repertoire, NomBanqueBase(nomBase)), octets)) return true;
    // Adds without emptying, so it belongs after the teacher's own bank is loaded:
    // LireFichierAppreciations, when not importing, would wipe what was added here.
    return LireContenuAppreciations(octets, false, false, proprietaire, false);
}

void InitialiserFichiersAnnexes() {
    InitialiserReglagesReserves();
    EchecChargementAnnexe = false;
}

void FinaliserFichiersAnnexes() {
    // Both objects return to their default state, losing whatever was set in them; the ".imp"
    // readers call through EditionsDonnees, so they belong before this point.
    EditionsDonnees = {};
    NotesDonnees = {};
}

} // namespace tvl
