#include "recordstore/NetFichiers.h"

#include <QDir>
#include <QString>
#include <cstring>
#include <unistd.h>
#include <vector>

#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetBases.h"
#include "recordstore/NetQa.h"

namespace tvl {

std::string CheminAbsolu(const std::string& chemin) {
    if (!chemin.empty() && chemin[0] == '/') return chemin;
    char cwd[4096];
    const std::string courant = ::getcwd(cwd, sizeof cwd) ? win::ProgramPath(cwd).value_or(".") : ".";
    return courant + "/" + chemin;
}

// 1252, as every path of the program
const char* const kDossierVersionsPrecedentes = "Versions pr\xE9" "c\xE9" "dentes";

std::string DossierVersionsPrecedentes(const std::string& chemin) {
    const std::string absolu = CheminAbsolu(chemin);
    return absolu.substr(0, absolu.rfind('/') + 1) + kDossierVersionsPrecedentes;
}

void NomFichierAncien(std::string& chemin) {
    chemin = CheminAbsolu(chemin);
    const auto barre = chemin.rfind('/');
    std::string nom = chemin.substr(barre + 1);
    const auto point = nom.rfind('.');
    if (point == std::string::npos) nom += "_ancien";
    else nom.insert(point, "_ancien");
    chemin = DossierVersionsPrecedentes(chemin) + "/" + nom;
}

bool PreparerDossierAncien(const std::string& ancien) {
    const auto barre = ancien.rfind('/');
    return barre != std::string::npos && QDir().mkpath(win::ToQString(ancien.substr(0, barre)));
}

void SupprimerDossierAnciensVide(const std::string& chemin) {
    // rmdir leaves a folder that still holds anything
    QDir().rmdir(win::ToQString(DossierVersionsPrecedentes(chemin)));
}

bool ReseauPreparerFichiersBase(const std::string& chemin, int32_t, bool avecFichiersTables) {
    const std::string ancien = CheminBase;
    CheminBase = CheminAbsolu(chemin);
    for (int n = 0; n < 4; ++n) {
        CheminBaseAvecTag(TagsFichiersFixes[n]);
        if (!FichierExiste(CheminBase)) {
            FichierEnregistrements f;
            FichierCreer(CheminBase, kModeReseau, TaillesFichiersFixes[n], f);
            if (f.Flux && n == kFichierPrincipal) {
                FichierBaseDonnees.EcrivainEnTete(*f.Flux);
                f.Flux->Vider();
            }
            FichierFermer(f);
        } else if (FichierEnLectureSeule(CheminBase)) {
            ControlesDonnees.AfficherMessage(TraduireCle("netbasesA") + TagsFichiersFixes[n] + TraduireCle("netbases)"), TraduireCle("netbasesI"));
            CheminBase = ancien;
            return false;
        }
    }
    if (avecFichiersTables && !ReseauVerifierFichiersTables()) {
        CheminBase = ancien;
        return false;
    }
    return true;
}

bool ReseauCreerFichierTable(int32_t index) {
    DescripteurTable* e = ReseauEntree(index);
    if (!e) return false;
    FichierEnregistrements f;
    FichierCreer(CheminBase, kModeReseau, e->TailleDisque, f);
    if (!f.Flux) return false;
    const std::vector<uint8_t> reserve(static_cast<size_t>(e->TailleDisque), 0xFF);
    const bool ok = FichierEcrire(f, reserve.data());
    FichierFermer(f);
    return ok;
}

bool ReseauVerifierFichiersTables() {
    // a consultation reads the files as they are: it creates none and needs none writable
    if (ReseauLectureSeule) return true;
    for (int32_t i = 1; i <= ReseauNombreTables(); ++i) {
        DescripteurTable* e = ReseauEntree(i);
        CheminBaseAvecTag(e->Tag);
        if (!FichierExiste(CheminBase)) {
            ReseauCreerFichierTable(i);
        } else if (FichierEnLectureSeule(CheminBase)) {
            ControlesDonnees.AfficherMessage(TraduireCle("netfichiA") + " (" + e->Tag + ") " + TraduireCle("netfichie"), TraduireCle("netfichiI"));
            return false;
        }
    }
    return true;
}

void ReseauReecrireFichierTable(int32_t index) {
    if (!ModeFichiersParTable) return;
    DescripteurTable* e = ReseauEntree(index);
    if (!e || !e->Fichier.Flux) return;
    TableStockage table = e->Table();
    FichierPositionner(e->Fichier, 0, 1);
    const uint32_t sauve = StockageNumeroRecordCourant(table);
    uint32_t n = 1;
    for (bool ok = StockageAllerAuPremier(table, 0); ok && StockageStatut > 0; ok = StockageAllerAuSuivant(table, 0), ++n) {
        std::memset(e->TamponDisque, 0, static_cast<size_t>(e->TailleDisque));
        const uint32_t numero = StockageNumeroRecordCourant(table);
        e->MemoireVersDisque(table, e->TamponDisque, ReseauSlotVersCle(*e, n), kOperationModification);
        StockageModifierRecord(table);
        StockageAllerAuRecord(table, numero);
        if (!FichierEcrire(e->Fichier, e->TamponDisque)) break;
    }
    StockageAllerAuRecord(table, sauve);
}

bool ReseauRegenererFichierTable(int32_t index, bool garderAncien) {
    DescripteurTable* e = ReseauEntree(index);
    if (!e) return false;
    CheminBaseAvecTag(e->Tag);
    const std::string final = CheminBase;
    // the new file is written beside the old one and takes its place only once complete
    CheminBase = final + ".nouveau";
    if (!ReseauCreerFichierTable(index)) {
        SupprimerFichier(CheminBase);
        CheminBase = final;
        return false;
    }
    const EnsembleSlots libres = e->Libres;
    e->Libres.clear();
    OuvrirFichierReseau(CheminBase, kModeReseau, e->TailleDisque, e->Fichier, true);
    bool ok = e->Fichier.Flux != nullptr;
    if (ok) {
        ReseauReecrireFichierTable(index);
        ok = ErreurFichier == 0 && e->Fichier.Flux->Vider();
    }
    FichierFermer(e->Fichier);
    const std::string provisoire = CheminBase;
    CheminBase = final;
    if (ok && garderAncien && FichierExiste(final)) {
        std::string ancien = final;
        NomFichierAncien(ancien);
        if (FichierExiste(ancien)) SupprimerFichier(ancien);
        // without a folder for it the previous version is not kept
        if (PreparerDossierAncien(ancien)) ok = RenommerFichier(CheminReel(final), ancien);
    }
    if (ok) ok = RenommerFichier(provisoire, final);
    if (!ok) {
        SupprimerFichier(provisoire);
        e->Libres = libres;
    }
    return ok;
}

bool CopierFichier(const std::string& source, const std::string& destination, bool creerDossiers) {
    const std::string src = CheminReel(CheminAbsolu(source));
    const std::string dst = CheminAbsolu(destination);
    if (!FichierExiste(src)) return false;
    if (creerDossiers) {
        const auto barre = dst.rfind('/');
        if (barre != std::string::npos) QDir().mkpath(win::ToQString(dst.substr(0, barre)));
    }
    FichierEnregistrements de, vers;
    FichierOuvrir(src, kModeLecture | kPartageRefusEcriture, 1024, de);
    if (!de.Flux) return false;
    const std::string provisoire = dst + ".nouveau";
    FichierCreer(provisoire, kModeReseau, 1024, vers);
    if (!vers.Flux) {
        FichierFermer(de);
        return false;
    }
    std::vector<uint8_t> bloc(1024);
    bool ok = true;
    for (;;) {
        const int64_t lu = de.Flux->Lire(bloc.data(), 1024);
        if (lu < 0) ok = false;
        if (lu <= 0) break;
        if (vers.Flux->Ecrire(bloc.data(), lu) != lu) {
            ok = false;
            break;
        }
    }
    ok = ok && vers.Flux->Vider();
    FichierFermer(de);
    FichierFermer(vers);
    ok = ok && RenommerFichier(provisoire, dst);
    if (!ok) SupprimerFichier(provisoire);
    return ok;
}

void ReseauSauverFichiersFixesAncien() {
    for (int n = 0; n < 4; ++n) {
        CheminBaseAvecTag(TagsFichiersFixes[n]);
        std::string ancien = CheminBase;
        NomFichierAncien(ancien);
        if (!PreparerDossierAncien(ancien)) return;
        if (n == kFichierPrincipal) {
            CopierFichier(CheminBase, ancien, false);
        } else {
            if (FichierExiste(ancien)) SupprimerFichier(ancien);
            FichierEnregistrements f;
            FichierCreer(ancien, kModeReseau, TaillesFichiersFixes[n], f);
            FichierFermer(f);
        }
    }
}

void ReseauSupprimerFichiersTables() {
    for (int32_t i = 1; i <= ReseauNombreTables(); ++i) {
        CheminBaseAvecTag(ReseauEntree(i)->Tag);
        if (FichierExiste(CheminBase)) SupprimerFichier(CheminBase);
    }
}

namespace {
// The user settings files of the base: its name with an extension of one or two characters, or ".SPR".
std::vector<std::string> FichiersParametres(const std::string& chemin) {
    std::vector<std::string> trouves;
    const std::string absolu = CheminAbsolu(chemin);
    const auto barre = absolu.rfind('/');
    const std::string dossier = absolu.substr(0, barre);
    std::string nom = absolu.substr(barre + 1);
    const auto point = nom.rfind('.');
    if (point != std::string::npos) nom.resize(point);
    const QString base = win::ToQString(nom);
    for (const QString& e : QDir(win::ToQString(dossier)).entryList(QDir::Files)) {
        const int p = e.lastIndexOf('.');
        if (p < 0 || e.left(p).compare(base, Qt::CaseInsensitive) != 0) continue;
        const QString ext = e.mid(p + 1);
        if ((ext.size() >= 1 && ext.size() <= 2) || ext.compare("SPR", Qt::CaseInsensitive) == 0)
            if (const auto n = win::ProgramPath(e.toUtf8().toStdString())) trouves.push_back(dossier + "/" + *n);
    }
    return trouves;
}
} // namespace

void ReseauSupprimerParametresUtilisateurs(const std::string& chemin) {
    for (const std::string& f : FichiersParametres(chemin)) SupprimerFichier(f);
}

bool ReseauSupprimerBase(const std::string& chemin) {
    const std::string ancien = CheminBase;
    CheminBase = CheminAbsolu(chemin);
    for (int n = 0; n < 4; ++n) {
        CheminBaseAvecTag(TagsFichiersFixes[n]);
        if (FichierExiste(CheminBase) && !SupprimerFichier(CheminBase)) {
            CheminBase = ancien;
            return false;
        }
    }
    ReseauSupprimerFichiersTables();
    ReseauSupprimerParametresUtilisateurs(CheminBase);
    // the stations' presence goes with the users' file
    CheminBaseAvecTag(kTagPresence);
    if (FichierExiste(CheminBase)) SupprimerFichier(CheminBase);
    CheminBase = ancien;
    return true;
}

void ReseauArchiverFichiersTables(ArchiveurBase& archiveur) {
    for (int32_t i = 1; i <= ReseauNombreTables(); ++i) {
        CheminBaseAvecTag(ReseauEntree(i)->Tag);
        if (FichierExiste(CheminBase)) archiveur.AjouterFichier(CheminReel(CheminBase));
    }
}

void ReseauArchiverParametresUtilisateurs(const std::string& chemin, ArchiveurBase& archiveur) {
    for (const std::string& f : FichiersParametres(chemin)) archiveur.AjouterFichier(f);
}

void ReseauArchiverBase(const std::string& chemin, const std::string& nomArchive, ArchiveurBase& archiveur) {
    const std::string ancien = CheminBase;
    CheminBase = CheminAbsolu(chemin);
    const int ordre[] = {kFichierPrincipal, kFichierPaires, kFichierAvis};
    for (int n : ordre) {
        CheminBaseAvecTag(TagsFichiersFixes[n]);
        if (!FichierExiste(CheminBase)) continue;
        if (n == kFichierPrincipal) {
            std::string nom = nomArchive;
            const auto point = nom.rfind('.');
            const bool zip = point != std::string::npos && QString::fromStdString(nom.substr(point)).compare(".ZIP", Qt::CaseInsensitive) == 0;
            if (!zip) nom += ".zip";
            archiveur.DefinirNomFichier(nom);
        }
        archiveur.AjouterFichier(CheminReel(CheminBase));
    }
    ReseauArchiverFichiersTables(archiveur);
    ReseauArchiverParametresUtilisateurs(CheminBase, archiveur);
    CheminBase = ancien;
}

} // namespace tvl
