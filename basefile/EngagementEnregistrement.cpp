#include "basefile/EngagementEnregistrement.h"

#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>
#include <optional>

#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "recordstore/JournalCrochet.h"
#include "recordstore/NetFichiers.h"
#include "recordstore/NetFile.h"
#include "recordstore/NetQa.h"

namespace tvl {

std::function<void(const char*)> EtapeEnregistrement;

namespace {

constexpr const char* kSuffixeProvisoire = ".enr";
constexpr const char* kEntete = "TVLENREG 1";

void Etape(const char* nom) { SignalerEtapeEnregistrement(nom); }

std::string NomDe(const std::string& chemin) {
    const auto barre = chemin.rfind('/');
    return barre == std::string::npos ? chemin : chemin.substr(barre + 1);
}

uint32_t Empreinte(const std::string& texte) {
    uint32_t h = 2166136261u;
    for (unsigned char c : texte) h = (h ^ c) * 16777619u;
    return h;
}

bool EcrireFichierTexte(const std::string& chemin, const std::string& texte) {
    FichierEnregistrements f;
    FichierCreer(chemin, kModeReseau, 1, f);
    if (!f.Flux) return false;
    bool ok = f.Flux->Ecrire(texte.data(), static_cast<int64_t>(texte.size())) == static_cast<int64_t>(texte.size());
    ok = f.Flux->Vider() && ok;
    FichierFermer(f);
    return ok;
}

bool LireFichierTexte(const std::string& chemin, std::string& texte) {
    FILE* f = std::fopen(win::NativePath(chemin).c_str(), "rb");
    if (!f) return false;
    char bloc[4096];
    size_t n;
    texte.clear();
    while ((n = std::fread(bloc, 1, sizeof bloc, f)) > 0) {
        texte.append(bloc, n);
        if (texte.size() > (1u << 20)) break; // a marker is a few kilobytes
    }
    std::fclose(f);
    return true;
}

// The files of a marker, when it is complete and intact; names are relative to the base's folder.
bool LireMarque(const std::string& texte, std::vector<FichierEnregistre>& fichiers, const std::string& dossier) {
    const auto fin = texte.rfind("FIN ");
    if (fin == std::string::npos || texte.empty() || texte.back() != '\n') return false;
    const std::string corps = texte.substr(0, fin);
    std::istringstream pied(texte.substr(fin + 4));
    size_t nombre = 0;
    uint32_t empreinte = 0;
    if (!(pied >> nombre >> std::hex >> empreinte) || empreinte != Empreinte(corps)) return false;
    std::istringstream lignes(corps);
    std::string ligne;
    if (!std::getline(lignes, ligne) || ligne != kEntete) return false;
    fichiers.clear();
    while (std::getline(lignes, ligne)) {
        const auto t1 = ligne.find('\t');
        const auto t2 = t1 == std::string::npos ? t1 : ligne.find('\t', t1 + 1);
        if (t2 == std::string::npos) return false;
        FichierEnregistre f;
        f.Final = dossier + "/" + ligne.substr(0, t1);
        f.Provisoire = dossier + "/" + ligne.substr(t1 + 1, t2 - t1 - 1);
        f.GarderAncien = ligne.substr(t2 + 1) == "G";
        // only the provisional file of the same file is ever renamed over it
        if (ligne.substr(t1 + 1, t2 - t1 - 1) != ligne.substr(0, t1) + kSuffixeProvisoire) return false;
        // a name that leaves the folder is not one this program wrote
        if (ligne.substr(0, t1).find('/') != std::string::npos || f.Provisoire.find('/', dossier.size() + 1) != std::string::npos)
            return false;
        fichiers.push_back(std::move(f));
    }
    return fichiers.size() == nombre;
}

std::string TexteMarque(const std::vector<FichierEnregistre>& fichiers) {
    std::string corps = std::string(kEntete) + "\n";
    for (const FichierEnregistre& f : fichiers)
        corps += NomDe(f.Final) + "\t" + NomDe(f.Provisoire) + "\t" + (f.GarderAncien ? "G" : "-") + "\n";
    char pied[64];
    std::snprintf(pied, sizeof pied, "FIN %zu %08x\n", fichiers.size(), Empreinte(corps));
    return corps + pied;
}

// Puts one file in place; safe to repeat after a crash at any point.
bool Remplacer(const FichierEnregistre& f) {
    if (!FichierExiste(f.Provisoire)) return true; // already in place
    const std::string final = CheminReel(f.Final);
    if (FichierExiste(final)) {
        if (f.GarderAncien) {
            std::string ancien = final;
            NomFichierAncien(ancien);
            // without a folder for it the previous version is not kept: the save goes on
            if (PreparerDossierAncien(ancien) && !RenommerFichier(final, CheminReel(ancien))) return false;
        }
    }
    return RenommerFichier(f.Provisoire, final);
}

bool Terminer(const std::string& marque, const std::vector<FichierEnregistre>& fichiers, const std::string& dossier) {
    for (const FichierEnregistre& f : fichiers) {
        if (!Remplacer(f)) return false;
        Etape("renomme");
    }
    if (!ViderDossier(dossier)) return false;
    SupprimerFichier(marque);
    ViderDossier(dossier);
    Etape("fin");
    return true;
}

} // namespace

void SignalerEtapeEnregistrement(const char* etape) {
    if (EtapeEnregistrement) EtapeEnregistrement(etape);
}

std::string CheminProvisoire(const std::string& final) { return final + kSuffixeProvisoire; }

std::string CheminMarqueEnregistrement(const std::string& cheminBase) { return CheminAvecTag(CheminAbsolu(cheminBase), ".ENREG"); }

void AbandonnerEnregistrement(const std::vector<FichierEnregistre>& fichiers) {
    for (const FichierEnregistre& f : fichiers)
        if (FichierExiste(f.Provisoire)) SupprimerFichier(f.Provisoire);
}

bool EngagerEnregistrement(const std::string& cheminBase, const std::vector<FichierEnregistre>& fichiers) {
    const std::string marque = CheminMarqueEnregistrement(cheminBase);
    const std::string dossier = DossierOuPoint(marque);
    Etape("provisoires");
    // the marker itself goes in place by a rename: it exists only whole
    const std::string provisoire = CheminProvisoire(marque);
    if (!ViderDossier(dossier) || !EcrireFichierTexte(provisoire, TexteMarque(fichiers)) ||
        !RenommerFichier(provisoire, marque) || !ViderDossier(dossier)) {
        // not committed: the old base stays whole
        SupprimerFichier(provisoire);
        if (FichierExiste(marque)) SupprimerFichier(marque);
        AbandonnerEnregistrement(fichiers);
        return false;
    }
    Etape("marque");
    return Terminer(marque, fichiers, dossier);
}

RepriseEnregistrement ReprendreEnregistrementInterrompu(const std::string& cheminBase) {
    // a bracket a stopped station left is settled first: written later, it would land over the
    // files that this save, a copy or a restore puts in place
    if (ReprendreJournal(cheminBase) == RepriseJournal::Echec) return RepriseEnregistrement::Echec;
    const std::string marque = CheminMarqueEnregistrement(cheminBase);
    const std::string dossier = DossierOuPoint(marque);
    std::vector<FichierEnregistre> fichiers;
    std::string texte;
    if (FichierExiste(marque) && LireFichierTexte(CheminReel(marque), texte) && LireMarque(texte, fichiers, dossier))
        return Terminer(CheminReel(marque), fichiers, dossier) ? RepriseEnregistrement::Terminee : RepriseEnregistrement::Echec;
    // no valid marker: the provisional files of the base (its name, a tag, ".enr") are dropped
    bool trouve = FichierExiste(marque);
    if (trouve) SupprimerFichier(CheminReel(marque));
    std::string nom = NomDe(CheminAbsolu(cheminBase));
    const auto point = nom.rfind('.');
    if (point != std::string::npos) nom.resize(point);
    nom += '.';
    if (DIR* d = ::opendir(win::NativePath(dossier).c_str())) {
        std::vector<std::string> aSupprimer;
        while (const dirent* e = ::readdir(d)) {
            const std::optional<std::string> programme = win::ProgramPath(e->d_name);
            if (!programme) continue; // no file of the base has such a name
            const std::string& n = *programme;
            const size_t s = std::char_traits<char>::length(kSuffixeProvisoire);
            if (n.size() <= nom.size() + s || n.compare(n.size() - s, s, kSuffixeProvisoire) != 0) continue;
            if (win::CompareIgnoreCase1252(n.substr(0, nom.size()), nom) != 0) continue;
            aSupprimer.push_back(dossier + "/" + n);
        }
        ::closedir(d);
        for (const std::string& f : aSupprimer) trouve = SupprimerFichier(f) || trouve;
    }
    if (trouve) ViderDossier(dossier);
    return trouve ? RepriseEnregistrement::Annulee : RepriseEnregistrement::Aucune;
}

} // namespace tvl
