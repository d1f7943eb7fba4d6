#include "tables/utilisateurs/ParametresUtilisateur.h"

#include <algorithm>
#include <cstring>

#include "recordstore/NetConnexion.h"
#include "tables/ShortString.h"

namespace tvl {

ReglagesEnTeteUtilisateur ReglagesUtilisateur;

namespace {

std::vector<BlocParametresUtilisateur> Blocs;

// One block's bytes: a read past them fails and is remembered, whatever the reader does with it.
class FluxBloc : public FluxBase {
public:
    FluxBloc(const uint8_t* octets, size_t taille) : octets_(octets), taille_(taille) {}
    bool Lire(void* tampon, uint32_t n) override {
        if (taille_ - position_ < n) {
            depasse_ = true;
            return false;
        }
        std::memcpy(tampon, octets_ + position_, n);
        position_ += n;
        return true;
    }
    void Ecrire(const void*, uint32_t) override {}
    bool Depasse() const { return depasse_; }

private:
    const uint8_t* octets_;
    size_t taille_;
    size_t position_ = 0;
    bool depasse_ = false;
};

// Header layout (offsets): 0 version (4 words), 8 Zentil hidden, 9 and 10 the reserved bytes,
// 11 chronological order, 12 other teachers' data hidden, 13 pupil name before first name,
// 14 country printed, 16 the four graph options (32-bit), the rest zero.
void LireEnTete(const uint8_t* d) {
    ReglagesEnTeteUtilisateur& r = ReglagesUtilisateur;
    for (int i = 0; i < 4; ++i) r.Version[i] = LireU16(d + 2 * i);
    r.MasquerZentil = d[8];
    // A first reserved byte 0 means the pair was never set: its defaults come back.
    r.ReglageReserve1 = d[9] == 0 ? ReglagesEnTeteUtilisateur{}.ReglageReserve1 : d[9];
    r.ReglageReserve2 = d[10];
    r.OrdreChronologique = d[11];
    r.MasquerDonneesAutresProfesseurs = d[12];
    r.NomEleveAvantPrenom = d[13];
    r.ImprimerPays = d[14];
    for (int i = 0; i < 4; ++i) r.OptionsGraphes[i] = static_cast<int32_t>(LireU32(d + 16 + 4 * i));
}

void EcrireEnTete(uint8_t* d) {
    const ReglagesEnTeteUtilisateur& r = ReglagesUtilisateur;
    std::memset(d, 0, kTailleEnTeteParametresUtilisateur);
    const ReglagesEnTeteUtilisateur actuel;
    for (int i = 0; i < 4; ++i) EcrireU16(actuel.Version[i], d + 2 * i);
    d[8] = r.MasquerZentil;
    d[9] = r.ReglageReserve1;
    d[10] = r.ReglageReserve2;
    d[11] = r.OrdreChronologique;
    d[12] = r.MasquerDonneesAutresProfesseurs;
    d[13] = r.NomEleveAvantPrenom;
    d[14] = r.ImprimerPays;
    for (int i = 0; i < 4; ++i) EcrireU32(static_cast<uint32_t>(r.OptionsGraphes[i]), d + 16 + 4 * i);
}

BlocParametresUtilisateur* BlocDeCle(const std::string& cle) {
    auto it = std::find_if(Blocs.begin(), Blocs.end(), [&](const auto& b) { return b.Cle == cle; });
    return it == Blocs.end() ? nullptr : &*it;
}

void ParDefaut(const BlocParametresUtilisateur& b) {
    if (b.ParDefaut) b.ParDefaut();
}

} // namespace

bool addUserSettingsBlock(const std::string& key, uint16_t version,
                          std::function<bool(FluxBase&, uint16_t)> read, std::function<void(FluxBase&)> write,
                          std::function<void()> defaults) {
    if (key.empty() || key.size() > kLongueurMaxCleBloc) return false;
    BlocParametresUtilisateur b{key, version, std::move(read), std::move(write), std::move(defaults), {}};
    if (BlocParametresUtilisateur* existant = BlocDeCle(key))
        *existant = std::move(b);
    else
        Blocs.push_back(std::move(b));
    return true;
}

bool AjouterBlocParametresUtilisateurOctets(const std::string& cle, uint16_t version,
                                            std::function<bool(const uint8_t*, size_t, uint16_t)> lire,
                                            std::function<void(FluxBase&)> ecrire, std::function<void()> defaut) {
    if (!addUserSettingsBlock(cle, version, nullptr, std::move(ecrire), std::move(defaut))) return false;
    BlocDeCle(cle)->LireOctets = std::move(lire);
    return true;
}

void RetirerBlocParametresUtilisateur(const std::string& cle) {
    std::erase_if(Blocs, [&](const auto& b) { return b.Cle == cle; });
}

const std::vector<BlocParametresUtilisateur>& BlocsParametresUtilisateur() { return Blocs; }

void ParametresUtilisateurParDefautTous() {
    ReglagesUtilisateur = {};
    for (const auto& b : Blocs) ParDefaut(b);
}

// Block layout: key length (1 byte, 1 to 32), the key, version (16-bit), size (32-bit), the bytes.
void LireParametresUtilisateurOctets(const uint8_t* octets, size_t taille) {
    if (!octets || taille < kTailleEnTeteParametresUtilisateur) {
        ParametresUtilisateurParDefautTous();
        return;
    }
    LireEnTete(octets);
    std::vector<bool> lu(Blocs.size(), false);
    size_t pos = kTailleEnTeteParametresUtilisateur;
    while (pos < taille) {
        const size_t longueurCle = octets[pos];
        if (longueurCle == 0 || longueurCle > kLongueurMaxCleBloc || taille - pos < 1 + longueurCle + 6) break;
        const std::string cle(reinterpret_cast<const char*>(octets + pos + 1), longueurCle);
        const uint16_t version = LireU16(octets + pos + 1 + longueurCle);
        const uint32_t tailleBloc = LireU32(octets + pos + 3 + longueurCle);
        pos += 1 + longueurCle + 6;
        // A size that runs past the file: this block and whatever should follow get their defaults.
        if (tailleBloc > taille - pos) break;
        const auto it = std::find_if(Blocs.begin(), Blocs.end(), [&](const auto& b) { return b.Cle == cle; });
        if (it != Blocs.end() && !lu[static_cast<size_t>(it - Blocs.begin())]) {
            lu[static_cast<size_t>(it - Blocs.begin())] = true;
            FluxBloc flux(octets + pos, tailleBloc);
            const bool ok = it->LireOctets ? it->LireOctets(octets + pos, tailleBloc, version) : it->Lire && it->Lire(flux, version);
            if (!ok || flux.Depasse()) ParDefaut(*it);
        }
        pos += tailleBloc; // unknown blocks are passed over
    }
    for (size_t i = 0; i < Blocs.size(); ++i)
        if (!lu[i]) ParDefaut(Blocs[i]);
}

std::string EcrireParametresUtilisateurOctets() {
    std::string o(kTailleEnTeteParametresUtilisateur, '\0');
    EcrireEnTete(reinterpret_cast<uint8_t*>(o.data()));
    for (const auto& b : Blocs) {
        FluxBaseMemoire contenu;
        if (b.Ecrire) b.Ecrire(contenu);
        uint8_t tete[1 + kLongueurMaxCleBloc + 6];
        tete[0] = static_cast<uint8_t>(b.Cle.size());
        std::memcpy(tete + 1, b.Cle.data(), b.Cle.size());
        EcrireU16(b.Version, tete + 1 + b.Cle.size());
        EcrireU32(static_cast<uint32_t>(contenu.Octets().size()), tete + 3 + b.Cle.size());
        o.append(reinterpret_cast<const char*>(tete), 1 + b.Cle.size() + 6);
        o.append(contenu.Octets().begin(), contenu.Octets().end());
    }
    return o;
}

void LireFichierParametresUtilisateur(FluxFichier& flux) {
    const int64_t taille = flux.Taille();
    // Far beyond any settings a user can make: such a file is not read.
    if (taille < 0 || taille > (int64_t{64} << 20)) {
        ParametresUtilisateurParDefautTous();
        return;
    }
    std::vector<uint8_t> octets(static_cast<size_t>(taille));
    flux.Positionner(0);
    const int64_t lus = taille ? flux.Lire(octets.data(), taille) : 0;
    LireParametresUtilisateurOctets(octets.data(), lus > 0 ? static_cast<size_t>(lus) : 0);
}

void EcrireFichierParametresUtilisateur(FluxFichier& flux) {
    const std::string o = EcrireParametresUtilisateurOctets();
    flux.Ecrire(o.data(), static_cast<int64_t>(o.size()));
}

void InitialiserParametresUtilisateur() {
    ReglagesUtilisateur = {};
    TablesDonnees.LecteurParametres = LireFichierParametresUtilisateur;
    TablesDonnees.EcrivainParametres = EcrireFichierParametresUtilisateur;
    TablesDonnees.ParametresParDefaut = ParametresUtilisateurParDefautTous;
}

void FinaliserParametresUtilisateur() {
    TablesDonnees.LecteurParametres = TablesPourDonnees{}.LecteurParametres;
    TablesDonnees.EcrivainParametres = TablesPourDonnees{}.EcrivainParametres;
    TablesDonnees.ParametresParDefaut = TablesPourDonnees{}.ParametresParDefaut;
    Blocs.clear();
}

} // namespace tvl
