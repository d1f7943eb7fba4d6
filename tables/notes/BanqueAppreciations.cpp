/*
 * Moves reusable appraisals between the current base's two tables and the raw disk records of the
 * exchange file. Reading takes the visible idents and encodes each record in the current layout.
 * Adding picks record sizes and field offsets by version, decodes families first, notes which
 * family each became in the base, then hangs the texts on them. The sizes and the two decoders
 * must change together, because the size check is what keeps the decoders' fixed offsets inside a
 * record.
 */
#include "tables/notes/BanqueAppreciations.h"

#include <algorithm>
#include <map>

#include "foundation/Chaine.h"
#include "foundation/QzFile.h"
#include "tables/CrochetsTables.h"
#include "tables/Referentiels.h"
#include "tables/notes/TvlAppreciationGenerique.h"
#include "tables/notes/TvlFamilleGenerique.h"
#include "tables/personnes/TvlProfesseur.h"

namespace tvl {

namespace {

bool Avant(const VersionBanque& v, uint32_t a, uint32_t b, uint32_t c, uint32_t d) { return v < VersionBanque{a, b, c, d}; }

// The records of the unit whose Idents the set holds, in the set's order, in the current layout.
std::vector<std::vector<uint8_t>> Images(TUniteTable& u, const LongSet& idents) {
    std::vector<std::vector<uint8_t>> images;
    TPositionSauvee position(u.Table());
    const DescriptionTable& d = u.Description();
    // The set counts from 1. An ident with no record is skipped, so the result can be shorter than
    // the set.
    for (uint32_t i = 1; i <= idents.Nombre; ++i) {
        if (!u.TrouverParIdent(idents[i])) continue;
        std::vector<uint8_t> disque(d.TailleDisque, 0);
        d.Coder(u.Tampon(), disque.data(), d);
        images.push_back(std::move(disque));
    }
    return images;
}

struct FamilleLue {
    uint32_t Ident = 0;
    uint8_t Categorie = 0;
    std::string Nom;
    uint32_t Proprietaire = 0;
    bool Supprime = false;
};

std::string ChaineBanqueAppreciations(const uint8_t* d, size_t capacite) {
    // The first byte is the length, capped at the field's capacity: a stored length of 200 in a
    // 50-character field reads 50 characters and stays within the field.
    return std::string(reinterpret_cast<const char*>(d + 1), std::min<size_t>(d[0], capacite));
}

FamilleLue LireFamille(const uint8_t* d, const VersionBanque& v, uint32_t rang, uint32_t proprietaire) {
    FamilleLue f;
    if (Avant(v, 5, 0, 0, 0)) {
        // numbered in file order; the file's teacher owns them all, or those flagged his
        f.Ident = rang;
        f.Categorie = d[0];
        f.Nom = ChaineBanqueAppreciations(d + 1, 50);
        // The version is tested first because the oldest records are 52 bytes long, 0 to 51, and
        // have no byte 52 to read.
        f.Proprietaire = Avant(v, 1, 1, 0, 3) || d[52] != 0 ? proprietaire : 0;
    } else if (Avant(v, 6, 0, 0, 0)) {
        f.Ident = LireU32(d);
        f.Categorie = d[4];
        f.Nom = ChaineBanqueAppreciations(d + 5, 50);
        f.Proprietaire = ProfesseurGeneriqueLu(LireU32(d + 56));
    } else {
        // The deletion flag at byte 4 pushes category and name one byte further than in the
        // previous layout, and the owner from 56 to 60, which makes 64 bytes in all.
        f.Ident = LireU32(d);
        f.Supprime = d[4] != 0;
        f.Categorie = d[5];
        f.Nom = ChaineBanqueAppreciations(d + 6, 50);
        f.Proprietaire = ProfesseurGeneriqueLu(LireU32(d + 60));
    }
    return f;
}

struct TexteLu {
    uint32_t Famille = 0;
    std::string Texte;
    uint32_t Proprietaire = 0;
    bool Supprime = false;
};

TexteLu LireTexteBanqueAppreciations(const uint8_t* d, const VersionBanque& v, uint32_t proprietaire) {
    TexteLu t;
    if (Avant(v, 5, 0, 0, 0)) {
        t.Famille = LireU32(d);
        t.Texte = ChaineBanqueAppreciations(d + 4, 255);
        // As for families, the version test keeps the oldest records, 260 bytes long, from being
        // read at offset 260.
        t.Proprietaire = Avant(v, 1, 1, 0, 3) || LireU32(d + 260) != 0 ? proprietaire : 0;
    } else if (Avant(v, 6, 0, 0, 0)) {
        t.Famille = LireU32(d + 4);
        t.Texte = ChaineBanqueAppreciations(d + 8, 255);
        t.Proprietaire = ProfesseurGeneriqueLu(LireU32(d + 264));
    } else {
        t.Supprime = d[4] != 0;
        t.Famille = LireU32(d + 8);
        t.Texte = ChaineBanqueAppreciations(d + 12, 255);
        t.Proprietaire = ProfesseurGeneriqueLu(LireU32(d + 268));
    }
    return t;
}

uint32_t FamilleCourante() { return StockageNumeroRecordCourant(UniteFamillesGeneriques().Table()); }

} // namespace

size_t TailleFamilleEchange(const VersionBanque& v) {
    return Avant(v, 1, 1, 0, 3) ? 52 : Avant(v, 5, 0, 0, 0) ? 53 : Avant(v, 6, 0, 0, 0) ? 60 : 64;
}

size_t TailleAppreciationEchange(const VersionBanque& v) {
    return Avant(v, 1, 1, 0, 3) ? 260 : Avant(v, 5, 0, 0, 0) ? 264 : Avant(v, 6, 0, 0, 0) ? 268 : 272;
}

void ReinitialiserBanqueAppreciations() {
    FamillesGeneriquesDefinirTable();
    AppreciationsGeneriquesDefinirTable();
}

EnregistrementsAppreciations LireBanqueAppreciations(uint32_t proprietaire) {
    EnregistrementsAppreciations e;
    TUniteTable& familles = UniteFamillesGeneriques();
    TUniteTable& textes = UniteAppreciationsGeneriques();
    if (!familles.Table() || !textes.Table()) return e;
    LongSet f{}, a{};
    LongSetInitialiser(f);
    LongSetInitialiser(a);
    FamillesGeneriquesVisibles(proprietaire, f);
    AppreciationsGeneriquesVisibles(proprietaire, a);
    // The records are copied out before the sets are freed.
    e.Familles = Images(familles, f);
    e.Appreciations = Images(textes, a);
    LongSetLiberer(f);
    LongSetLiberer(a);
    return e;
}

void AjouterBanqueAppreciations(const EnregistrementsAppreciations& e, const VersionBanque& version, bool attribuer,
                                uint32_t proprietaire) {
    if (!UniteFamillesGeneriques().Table() || !UniteAppreciationsGeneriques().Table()) return;
    const size_t tailleFamille = TailleFamilleEchange(version), tailleTexte = TailleAppreciationEchange(version);
    TCrochetTable crochet;
    // The file's family idents and the families they became here: the texts follow them, whatever
    // idents the families took.
    std::map<uint32_t, uint32_t> familles;
    uint32_t rang = 0;
    for (const auto& r : e.Familles) {
        // Counted before the size check, so a skipped record still uses up its rank and the texts
        // of older layouts, which name families by rank, keep pointing at the right ones.
        ++rang;
        if (r.size() != tailleFamille) continue;
        const FamilleLue f = LireFamille(r.data(), version, rang, proprietaire);
        if (f.Supprime) continue;
        const uint32_t proprio = attribuer ? proprietaire : f.Proprietaire;
        bool trouvee = attribuer && (FamilleGeneriqueTrouver(f.Categorie, f.Nom, 0) ||
                                     FamilleGeneriqueTrouver(f.Categorie, f.Nom, proprietaire));
        // Creation is tried first; when it is refused, the family already there for that owner is
        // looked up. Either way it ends up current, which FamilleCourante relies on.
        if (!trouvee) trouvee = CreerFamilleGenerique(f.Categorie, f.Nom, proprio) || FamilleGeneriqueTrouver(f.Categorie, f.Nom, proprio);
        if (trouvee) familles[f.Ident] = FamilleCourante();
    }
    for (const auto& r : e.Appreciations) {
        if (r.size() != tailleTexte) continue;
        const TexteLu t = LireTexteBanqueAppreciations(r.data(), version, proprietaire);
        const auto famille = familles.find(t.Famille);
        // A text of a skipped or deleted family finds no entry here and is dropped with it.
        if (t.Supprime || famille == familles.end()) continue;
        CreerAppreciationGenerique(famille->second, t.Texte, attribuer ? proprietaire : t.Proprietaire);
    }
}

std::string NomFichierBanqueProfesseur(uint32_t professeur, bool nomsCourts) {
    std::string nom;
    SurEnregistrement(UniteProfesseurs(), professeur, [&] {
        if (nomsCourts) {
            nom = FormaterNomFichierProfesseur(true);
            const size_t debut = nom.find_first_not_of(' ');
            // Trims blanks at both ends: "  AB " has its first other character at 2 and its last
            // at 3, so 2 characters are kept. A name of blanks only becomes empty.
            nom = debut == std::string::npos ? std::string() : nom.substr(debut, nom.find_last_not_of(' ') - debut + 1);
            return;
        }
        nom = TFile::RemplacerCaracteresInterdits(
            (ProfesseurCourant().Nom.Texte() + "_" + ProfesseurCourant().Prenom.Texte()).substr(0, 47), ' ', EnsembleCaracteres("."));
    });
    return nom;
}

} // namespace tvl
