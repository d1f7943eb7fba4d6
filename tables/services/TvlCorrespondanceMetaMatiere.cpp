/*
 * Keeps the table that maps a subject label to a reference subject, and uses it to give the
 * current subject its reference subject. A label is normalised and searched in the label index,
 * then the reference subject named by the record found is looked up or created. The search key
 * travels through the table's shared record buffer, so a search overwrites what the buffer held. A
 * new table is filled from the standard exam subjects, then from an optional dBase file.
 * InitialiserCorrespondancesMetaMatiere must run before the rest, because the accessors
 * dereference the unit without testing it.
 */
#include "tables/services/TvlCorrespondanceMetaMatiere.h"

#include <cstring>
#include <filesystem>
#include <memory>

#include "platform/windows/Folders.h"
#include "recordstore/Commandes.h"
#include "tables/CatalogueTables.h"
#include "tables/services/MatieresExamenStandard.h"
#include "tables/LectureDBase.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/services/TvlMatieres.h"
#include "tables/services/TvlMetaMatiere.h"

namespace tvl {

namespace {

constexpr uint32_t kIndexLibelleCorrespondanceMetaMatiere = 2;

std::unique_ptr<TUniteTable> UniteCorrespondanceMetaMatiere;
TTableStockage* TableCorrespondanceMetaMatiere() { return UniteCorrespondanceMetaMatiere->Table(); }
CorrespondanceMetaMatiere& R_CorrespondanceMetaMatiere() { return CorrespondanceMetaMatiereCourante(); }

// On disk Ident takes bytes 0 to 3, and a text takes a length byte plus its capacity: Libelle 4 to
// 34, MetaMatiere 35 to 65, LibelleLong 66 to 116. CleFichier is not stored. The offsets must stay
// equal to those of the coder below.
bool DecoderCorrespondanceMetaMatiere(const uint8_t* d, void* m, const DescriptionTable&) {
    auto& r = *static_cast<CorrespondanceMetaMatiere*>(m);
    r.Ident = LireU32(d);
    r.Libelle.Lire(d + 4);
    r.MetaMatiere.Lire(d + 35);
    r.LibelleLong.Lire(d + 66);
    return true;
}

void CoderCorrespondanceMetaMatiere(const void* m, uint8_t* d, const DescriptionTable&) {
    const auto& r = *static_cast<const CorrespondanceMetaMatiere*>(m);
    EcrireU32(r.Ident, d);
    r.Libelle.Ecrire(d + 4);
    r.MetaMatiere.Ecrire(d + 35);
    r.LibelleLong.Ecrire(d + 66);
}

void DefinirIndexCorrespondanceMetaMatiere(TTableStockage* t) {
    // The key part is an address inside the current record buffer, which is why a search begins by
    // writing the label into that buffer.
    const auto& b = EnregistrementCourant<CorrespondanceMetaMatiere>(t);
    StockageDefinirIndex(t, kIndexLibelleCorrespondanceMetaMatiere, 1, true);
    StockageDefinirPartieCle(t, kIndexLibelleCorrespondanceMetaMatiere, 1, &b.Libelle, sizeof b.Libelle, ComparerChaineCourte);
}

// The reference subject of that name, created when missing (empty long label, indicator 1).
uint32_t MetaMatiereNommee(const std::string& nom) {
    uint32_t m = NumeroMetaMatiereParNom(nom);
    // The number can still be 0 after this; both callers test for it before they assign anything.
    if (m == 0) m = CreerMetaMatiereNumero(nom, "", 1);
    return m;
}

// The reference subject named by the correspondence of a label; empty when none.
std::string MetaMatiereDeCorrespondance(const std::string& libelle) {
    TPositionSauvee position(TableCorrespondanceMetaMatiere());
    // The name is copied into the returned string before the destructor of position puts the table
    // back.
    R_CorrespondanceMetaMatiere().Libelle.Affecter(libelle);
    return TrouverCorrespondanceMatiere() ? R_CorrespondanceMetaMatiere().MetaMatiere.Texte() : std::string();
}

// A text shorter than the pattern compares as different, so no length test is needed.
bool Commence(const std::string& s, const char* motif) { return s.compare(0, std::strlen(motif), motif) == 0; }

} // namespace

const std::vector<RegleNormalisation>& ReglesNormalisationMatiere() {
    // Order matters, since the rules are applied from top to bottom. Patterns are case-sensitive,
    // so a further spelling needs its own entry. The split literals end the hexadecimal escape
    // before the letter a, which would otherwise be read as part of it.
    static const std::vector<RegleNormalisation> kRegles = {
        {RegleNormalisation::Debut, {"FRANCAIS", "Fran\xE7" "ais", "Francais", "fran\xE7" "ais", "francais"}, "FRANCAIS"},
        {RegleNormalisation::Debut, {"MATH", "Math", "math"}, "MATHEMATIQUES"},
        {RegleNormalisation::Contient, {"LV1", "lv1"}, "LV1"},
        {RegleNormalisation::Contient, {"LV2", "lv2"}, "LV2"},
        {RegleNormalisation::Contient, {"LV3", "lv3"}, "LV3"},
        {RegleNormalisation::Contient, {"chimie", "CHIMIE"}, "PHYSIQUE-CHIMIE"},
        {RegleNormalisation::Contient, {"techno", "TECHNO"}, "TECHNOLOGIE"},
    };
    return kRegles;
}

std::string NormaliserLibelleMatiere(const std::string& libelle) {
    const size_t debut = libelle.find_first_not_of(' ');
    // Thirty characters is the capacity of Libelle. Trailing spaces stay, and a label made of
    // spaces becomes empty.
    std::string s = debut == std::string::npos ? std::string() : libelle.substr(debut, 30);
    // The "contains" rules all look at the label the "begins with" rules left: a later match wins,
    // so that a label holding both "LV1" and "techno" is a technology label.
    std::string source = s;
    // With "  Math LV1" the leading spaces go, the MATH rule sets both s and source to
    // "MATHEMATIQUES", and the LV1 rule no longer finds its pattern. "Anglais LV2" meets just the
    // LV2 rule and becomes "LV2".
    for (const RegleNormalisation& regle : ReglesNormalisationMatiere()) {
        if (regle.Quand == RegleNormalisation::Debut) source = s;
        for (const char* motif : regle.Motifs)
            if (regle.Quand == RegleNormalisation::Debut ? Commence(s, motif) : source.find(motif) != std::string::npos) {
                s = regle.Resultat;
                break;
            }
        if (regle.Quand == RegleNormalisation::Debut) source = s;
    }
    return s;
}

DescriptionTable DescriptionCorrespondancesMetaMatiere() {
    DescriptionTable d;
    DecrireEnregistrement<CorrespondanceMetaMatiere>(d);
    d.Tag = ".CMM";
    d.NumeroTable = 102;
    d.EmplacementCompteur = 103;
    d.OctetCommande = 0x67;
    d.TailleDisque = 120;
    d.Dispositions = {{{0, 0, 0, 0}, 120, DecoderCorrespondanceMetaMatiere}};
    d.Coder = CoderCorrespondanceMetaMatiere;
    d.NombreIndex = 3;
    d.DefinirIndex = DefinirIndexCorrespondanceMetaMatiere;
    d.IndexNom = kIndexLibelleCorrespondanceMetaMatiere;
    d.IndexCleFichier = 3;
    d.CreerParDefaut = CorrespondancesMetaMatiereCreerParDefaut;
    d.FusionEnTransfert = false;
    return d;
}

TVL_DEFINIR_UNITE(CorrespondanceMetaMatiere, CorrespondancesMetaMatiere, CorrespondanceMetaMatiereCourante, *UniteCorrespondanceMetaMatiere)

void CorrespondancesMetaMatiereCreerParDefaut() { CorrespondancesMetaMatiereCreerParDefautDepuis(win::ProgramFolder()); }

void CorrespondancesMetaMatiereCreerParDefautDepuis(const std::string& dossier) {
    TCommandeEnCours cmd(CM_CREER_CORRESPONDANCEMETAMATIERE_PAR_DEFAUT);
    TCrochetTable crochet;
    // the standard correspondences are the subjects of the school exams: label, reference subject, long label
    for (const MatiereExamenStandard& m : MatieresExamenStandard()) CreerCorrespondanceMetaMatiere(m.Nom, m.Nom, m.LibelleLong);
    // The file is looked for whatever the case of its name.
    std::error_code erreur;
    // With an error_code, a folder that cannot be opened gives an empty walk instead of an
    // exception, and the table keeps just the standard correspondences.
    for (const auto& entree : std::filesystem::directory_iterator(dossier, erreur)) {
        std::string nom = entree.path().filename().string();
        for (char& c : nom) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (nom != "matieres.dbf" || !entree.is_regular_file(erreur)) continue;
        LireFichierDBase(entree.path().string(), [](const FichierDBase& f) {
            const std::string court = f.LireChaine("COURT");
            if (!court.empty()) CreerCorrespondanceMetaMatiere(f.LireChaine("MAT"), court, "");
            return false;
        });
        break;
    }
}

// The label is stored as given; normalising belongs to the search side.
bool CreerCorrespondanceMetaMatiere(const std::string& libelle, const std::string& metaMatiere, const std::string& libelleLong) {
    CorrespondanceMetaMatiere r;
    CorrespondancesMetaMatiereInitialiserEnregistrement(r);
    r.Libelle.Affecter(libelle);
    r.MetaMatiere.Affecter(metaMatiere);
    r.LibelleLong.Affecter(libelleLong);
    return UniteCorrespondanceMetaMatiere->Creer(&r, CM_CREER_CORRESPONDANCEMETAMATIERE);
}

bool TrouverCorrespondanceMatiere() {
    // The caller leaves the raw label in the buffer, where its normalised form replaces it as the
    // search key.
    R_CorrespondanceMetaMatiere().Libelle.Affecter(NormaliserLibelleMatiere(R_CorrespondanceMetaMatiere().Libelle.Texte()));
    return UniteCorrespondanceMetaMatiere->Chercher(kIndexLibelleCorrespondanceMetaMatiere);
}

// Acts on the current subject. Without a correspondence the subject's own label names the
// reference subject: "Latin" would get one called "Latin".
void AttribuerMetaMatiere(uint32_t couleur) {
    const std::string libelle = MatiereCourante().Libelle.Texte();
    std::string nom = MetaMatiereDeCorrespondance(libelle);
    if (nom.empty()) nom = libelle;
    const uint32_t matiere = StockageNumeroRecordCourant(UniteMatieres().Table());
    const uint32_t metaMatiere = MetaMatiereNommee(nom);
    if (metaMatiere == 0) return;
    ModifierCouleurDeMetaMatiere(metaMatiere, couleur);
    // ModifierMetaMatiereMatiere changes whichever subject is current, so the table returns to the
    // saved record in case the calls above moved it.
    StockageAllerAuRecord(UniteMatieres().Table(), matiere);
    ModifierMetaMatiereMatiere(metaMatiere);
    MetaMatieresPurger();
    StockageAllerAuRecord(UniteMatieres().Table(), matiere);
}

bool CorrespondancesMetaMatiereConvertirApresChargement() {
    // Past this test the answer is true even if no subject changes. A connected teacher skips the
    // reassignment, but the purge still runs.
    if (!EstVersionFichierAnterieure(4, 0, 0, 0) || ModeTransfert) return false;
    TTableStockage* matieres = UniteMatieres().Table();
    TPositionSauvee position(matieres);
    if (ProfesseurConnecte == 0) {
        // Numbers are gathered first and subjects changed afterwards, so the walk does not run
        // while the current record and the MetaMatiere key are changing.
        std::vector<uint32_t> numeros;
        ParcourirNumeros(matieres, [&] {
            const Matiere& m = MatiereCourante();
            if (m.MetaMatiere && LibelleDeMetaMatiere(m.MetaMatiere) == m.Libelle.Texte())
                numeros.push_back(StockageNumeroRecordCourant(matieres));
            return false;
        });
        for (uint32_t numero : numeros) {
            if (!StockageAllerAuRecord(matieres, numero)) continue;
            const std::string nom = MetaMatiereDeCorrespondance(MatiereCourante().Libelle.Texte());
            if (nom.empty()) continue;
            const uint32_t metaMatiere = MetaMatiereNommee(nom);
            if (metaMatiere && StockageAllerAuRecord(matieres, numero)) ModifierMetaMatiereMatiere(metaMatiere);
        }
    }
    MetaMatieresPurger();
    return true;
}

void InitialiserCorrespondancesMetaMatiere() {
    ConstruireUnite(UniteCorrespondanceMetaMatiere, DescriptionCorrespondancesMetaMatiere());
}

void FinaliserCorrespondancesMetaMatiere() {
    UniteCorrespondanceMetaMatiere.reset();
}

} // namespace tvl
