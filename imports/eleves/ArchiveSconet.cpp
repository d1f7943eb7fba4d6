/*
 * Opens a zip archive, accepts it when its single entry is an .xml file, and writes that entry
 * into a fresh temporary folder whose path goes to the caller. The result starts as SansXmlUnique,
 * turns to Corrompue once the entry has the right shape and becomes Extraite at the very end, so
 * an early return already carries the right outcome.
 */
#include "imports/eleves/ArchiveSconet.h"

#include <QDir>
#include <QTemporaryDir>
#include <exception>

#include "platform/windows/CodePages.h"
#include "platform/zip/Zip.h"

namespace tvl {

namespace {

bool ExtensionXmlArchiveSconet(const std::string& nom) {
    // A shorter name would make size() - 4 wrap around, and substr would throw.
    if (nom.size() < 4) return false;
    std::string e = nom.substr(nom.size() - 4);
    for (char& c : e) c = char(std::tolower(static_cast<unsigned char>(c)));
    return e == ".xml";
}

void SupprimerDossierArchiveSconet(const std::string& dossier) {
    // An empty path means the working directory to QDir, and the catch below can come here before
    // any folder was made.
    if (!dossier.empty()) QDir(win::ToQString(dossier)).removeRecursively();
}

} // namespace

ArchiveSconetExtraite ExtraireArchiveSconet(const std::string& archive, const std::string& parent,
                                            const std::function<void(int)>& progres, uint64_t tailleMax) {
    ArchiveSconetExtraite r;
    std::string dossier;
    try {
        const zip::LecteurArchive lecteur(archive);
        const auto& entrees = lecteur.Entrees();
        if (entrees.size() != 1 || entrees[0].Dossier || !ExtensionXmlArchiveSconet(entrees[0].Nom)) return r;
        const zip::EntreeArchive& e = entrees[0];
        r.Issue = IssueArchiveSconet::Corrompue;
        if (e.Taille > tailleMax || !zip::NomSur(e.Nom)) return r;
        const QString base = parent.empty() ? QDir::tempPath() : win::ToQString(parent);
        QTemporaryDir temporaire(base + "/tavelin-extrait-XXXXXX");
        if (!temporaire.isValid()) return r;
        // the base deletes it once read; until then it is ours alone (mode 0700)
        temporaire.setAutoRemove(false);
        dossier = win::FromQString(temporaire.path());
        const auto barre = e.Nom.find_last_of('/');
        // Folders inside the archive are dropped: "a/b.xml" is written as b.xml directly in the
        // private folder.
        const std::string chemin = dossier + "/" + (barre == std::string::npos ? e.Nom : e.Nom.substr(barre + 1));
        if (progres) progres(0);
        lecteur.Extraire(e, chemin, false, [&](uint64_t fait) {
            // The test on Taille avoids a division by zero for an empty entry.
            if (progres && e.Taille) progres(int(fait * 100 / e.Taille));
        });
        // Issue is still Corrompue here, and both paths are still empty.
        if (!QDir().exists(win::ToQString(chemin))) {
            SupprimerDossierArchiveSconet(dossier);
            return r;
        }
        r.Issue = IssueArchiveSconet::Extraite;
        r.Dossier = dossier;
        r.Chemin = chemin;
        return r;
    } catch (const std::exception&) {
        SupprimerDossierArchiveSconet(dossier);
        r = {};
        r.Issue = IssueArchiveSconet::Corrompue;
        return r;
    }
}

} // namespace tvl
