// Le fichier d'un document PDF, son écriture sans moitié de fichier, et le message de l'impression
// sans imprimante.
#include "print/dialogs/SortiePdf.h"

#include <QBuffer>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <filesystem>

#include "controls/ParametresSession.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/report/Report.h"
#include "platform/vcl/Graphics.h"
#include "platform/windows/CodePages.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/VclDlgs.h"
#include "recordstore/NetFile.h"

namespace tvl {

namespace {

// La valeur de la clé de session qui garde le dossier du dernier PDF enregistré.
constexpr const char* kSessionDossierPdf = "Dossier PDF";

// Only the first %s is replaced, and a text without one comes back unchanged. The value is
// inserted as it is, so a percent sign in a path has no special effect.
std::string RemplacerMarque(std::string texte, const std::string& valeur) {
    const size_t p = texte.find("%s");
    if (p != std::string::npos) texte.replace(p, 2, valeur);
    return texte;
}

// Le nom de fichier que donne un titre : les caractères qu'un nom de fichier ne prend pas deviennent
// des tirets.
std::string NomDeFichierDuTitre(const std::string& titre) {
    std::string nom;
    for (const char c : titre) {
        // The cast keeps accented characters: as signed chars their bytes would be negative and
        // pass for control characters.
        const bool interdit = static_cast<unsigned char>(c) < ' ' || std::string("/\\:*?\"<>|").find(c) != std::string::npos;
        nom += interdit ? '-' : c;
    }
    const size_t d = nom.find_first_not_of(" .-"), f = nom.find_last_not_of(" .-");
    nom = d == std::string::npos ? std::string() : nom.substr(d, f - d + 1);
    if (nom.empty()) nom = TraduireCle("ImpressionPdfNomParDefaut");
    return nom + ".pdf";
}

std::string DossierDuFichier(const std::string& chemin) {
    return vcl::QStringToAnsi(QFileInfo(vcl::AnsiToQString(chemin)).absolutePath());
}

// Groups system error codes by what the user can do about them. Anything else, including the EIO
// used when no precise code is known, is shown as a number.
std::string RaisonEchecPdf(int erreur) {
    switch (erreur) {
    case EACCES:
    case EPERM:
    case EROFS: return TraduireCle("ImpressionPdfDossierProtege");
    case ENOSPC:
    case EDQUOT: return TraduireCle("ImpressionPdfDisquePlein");
    case EISDIR: return TraduireCle("ImpressionPdfNomDeDossier");
    case ENOENT:
    case ENOTDIR: return TraduireCle("ImpressionPdfDossierAbsent");
    default: return RemplacerMarque(TraduireCle("ImpressionPdfErreurSysteme"), std::to_string(erreur));
    }
}

// The path shown is the one the user chose, never the temporary file beside it.
void AnnoncerEchecPdf(const std::string& chemin, int erreur) {
    const std::string texte = RemplacerMarque(TraduireCle("ImpressionPdfNonEnregistre"), chemin) + "\n" + RaisonEchecPdf(erreur);
    AfficherMessage(true, texte, TraduireCle("VclQrReportImpressionImpossible"), gmInformation, mbOK);
}

// Les octets écrits à côté de la cible, poussés sur le disque, puis renommés par-dessus elle : 0,
// ou l'erreur du système, le fichier provisoire retiré et la cible intacte.
void PreparerBoitePdf(TVyxSaveDialog& boite, const std::string& dossier, const std::string& nom) {
    boite.setObjectName("BoiteEnregistrerPdf");
    boite.Title = TraduireCle("ImpressionEnregistrerPdf");
    boite.Filter = TraduireCle("ImpressionFiltrePdf") + "|*.pdf";
    boite.DefaultExt = "pdf";
    boite.InitialDir = dossier;
    boite.FileName = nom;
}

// The temporary file sits in the target's folder, so the final rename stays on one volume. Until
// that rename the existing target isn't touched.
int EcrireAcoteEtRemplacer(const std::string& chemin, const QByteArray& octets) {
    const std::string provisoire = chemin + ".partiel";
    FichierEnregistrements f;
    FichierCreer(provisoire, kModeEcriture | kPartageExclusif, 1, f);
    if (ErreurFichier != 0 || !f.Flux) return ErreurSystemeFichier ? ErreurSystemeFichier : EIO;
    int erreur = 0;
    // Zero means success to the caller, so a short write that leaves errno at 0 is reported as
    // EIO.
    if (f.Flux->Ecrire(octets.constData(), octets.size()) != octets.size()) erreur = errno ? errno : EIO;
    if (!erreur && !f.Flux->Vider()) erreur = errno ? errno : EIO;
    // Closed before the size is checked and the file renamed, so that both deal with the finished
    // file.
    FichierFermer(f);
    if (!erreur && TailleFichier(provisoire) != octets.size()) erreur = EIO;
    if (!erreur && !RenommerFichier(provisoire, chemin)) erreur = errno ? errno : EIO;
    // Reached by failures after the file was created; a failed creation has already returned
    // above.
    if (erreur) SupprimerFichier(provisoire);
    return erreur;
}

} // namespace

std::string ChoisirFichierPdf(const std::string& nomParDefaut) {
    TVyxSaveDialog boite(nullptr, true);
    PreparerBoitePdf(boite, vcl::QStringToAnsi(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)), nomParDefaut);
    if (!boite.Execute()) return std::string();
    return boite.FileName;
}

// Returns an empty string when the user cancels. Otherwise the path is either not an existing
// regular file or one whose replacement was confirmed.
std::string ChoisirFichierPdfRapport(const std::string& titre) {
    TVyxSaveDialog boite(nullptr, true);
    // le remplacement se demande après la boîte, dans les messages du programme
    boite.setOption(QFileDialog::DontConfirmOverwrite, true);
    std::string dossier = LireParametreSession(kSessionDossierPdf);
    std::error_code ec;
    // The remembered folder may have been removed or be on a missing drive. With ec, a failed
    // check counts as "not a directory" instead of throwing, and the documents folder is used.
    if (dossier.empty() || !std::filesystem::is_directory(win::NativePath(dossier), ec))
        dossier = vcl::QStringToAnsi(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    PreparerBoitePdf(boite, dossier, NomDeFichierDuTitre(titre));
    for (;;) {
        if (!boite.Execute()) return std::string();
        const std::string chemin = boite.FileName;
        // A directory also passes this test; EcrireRapportPdf is what turns it down, with its own
        // message.
        if (!std::filesystem::is_regular_file(win::NativePath(chemin), ec)) return chemin;
        const std::string question = RemplacerMarque(TraduireCle("ImpressionPdfRemplacer"), chemin);
        if (AfficherMessage(true, question, TraduireCle("ImpressionEnregistrerPdf"), gmConfirmation, mbOui | mbNon) == vcl::mrYes)
            return chemin;
        // After a refusal the box opens again on the same folder and name, so the user can just
        // alter it.
        boite.InitialDir = DossierDuFichier(chemin);
        boite.FileName = chemin;
    }
}

// Returns false after announcing the reason, so callers have no message to add.
bool EcrireRapportPdf(report::Report& rapport, const std::string& chemin) {
    std::error_code ec;
    if (std::filesystem::is_directory(win::NativePath(chemin), ec)) {
        AnnoncerEchecPdf(chemin, EISDIR);
        return false;
    }
    // The whole document is produced in memory first, so a failed export leaves nothing on disk.
    QByteArray octets;
    QBuffer tampon(&octets);
    if (!tampon.open(QIODevice::WriteOnly) || !rapport.ExportPdf(tampon)) {
        AnnoncerEchecPdf(chemin, EIO);
        return false;
    }
    tampon.close();
    if (const int erreur = EcrireAcoteEtRemplacer(chemin, octets)) {
        AnnoncerEchecPdf(chemin, erreur);
        return false;
    }
    // Remembered only after a successful write, so a folder that refused the file isn't proposed
    // next time.
    EcrireParametreSession(kSessionDossierPdf, DossierDuFichier(chemin));
    return true;
}

bool EnregistrerRapportPdf(report::Report& rapport, const std::string& titre) {
    const std::string chemin = ChoisirFichierPdfRapport(titre.empty() ? rapport.ReportTitle : titre);
    // False covers both a cancelled choice and a failed write; only the failure has shown a
    // message.
    return !chemin.empty() && EcrireRapportPdf(rapport, chemin);
}

// Starts a PDF gathering several print jobs. A batch still open is abandoned first, along with its
// temporary file.
bool TLotPdf::Ouvrir(const std::string& chemin) {
    Abandonner();
    std::error_code ec;
    if (std::filesystem::is_directory(win::NativePath(chemin), ec)) {
        AnnoncerEchecPdf(chemin, EISDIR);
        return false;
    }
    // le fichier à côté essayé d'abord : un dossier absent ou protégé se dit avant le premier document
    const std::string provisoire = chemin + ".partiel";
    FichierEnregistrements f;
    FichierCreer(provisoire, kModeEcriture | kPartageExclusif, 1, f);
    if (ErreurFichier != 0 || !f.Flux) {
        AnnoncerEchecPdf(chemin, ErreurSystemeFichier ? ErreurSystemeFichier : EIO);
        return false;
    }
    // This opening was only a test. The file is closed again before the printer receives its path
    // and writes to it.
    FichierFermer(f);
    chemin_ = chemin;
    ouvert_ = true;
    VyxPrinter().OuvrirLotPdf(provisoire);
    return true;
}

// Ends the batch and puts the file in place. It works once per Ouvrir: the flag is cleared at the
// start, so a second call, or a later Abandonner, does nothing.
bool TLotPdf::Terminer() {
    if (!ouvert_) return false;
    ouvert_ = false;
    const std::string provisoire = chemin_ + ".partiel";
    // Asked before closing the batch, while the printer still has it open.
    const bool entame = VyxPrinter().LotPdfEntame();
    const bool ecrit = VyxPrinter().FermerLotPdf();
    // Nothing was printed, so the empty temporary file goes away and false is returned without a
    // message.
    if (!entame) {
        SupprimerFichier(provisoire);
        return false;
    }
    int erreur = ecrit ? 0 : EIO;
    // A file that is missing or empty after a seemingly good close counts as a failure and never
    // replaces the target.
    if (!erreur && TailleFichier(provisoire) <= 0) erreur = EIO;
    if (!erreur && !RenommerFichier(provisoire, chemin_)) erreur = errno ? errno : EIO;
    if (erreur) {
        SupprimerFichier(provisoire);
        AnnoncerEchecPdf(chemin_, erreur);
        return false;
    }
    EcrireParametreSession(kSessionDossierPdf, DossierDuFichier(chemin_));
    return true;
}

// Does nothing without an open batch. The printer lets go of the file before it is deleted, and an
// existing target stays as it was.
void TLotPdf::Abandonner() {
    if (!ouvert_) return;
    ouvert_ = false;
    VyxPrinter().FermerLotPdf();
    SupprimerFichier(chemin_ + ".partiel");
}

void AnnoncerAucuneImprimante() {
    AfficherMessage(true, TraduireCle("ImpressionAucuneImprimante"), "", gmInformation, mbOK);
}

void AnnoncerImprimanteIndisponible(const std::string& nom, bool refus) {
    // refus picks the wording: the printer refused the job, or it can't be found. Both texts take
    // the printer's name in place of the marker.
    const std::string texte = RemplacerMarque(TraduireCle(refus ? "ImpressionImprimanteRefus" : "ImpressionImprimanteAbsente"), nom);
    AfficherMessage(true, texte, TraduireCle("VclQrReportImpressionImpossible"), gmInformation, mbOK);
}

} // namespace tvl
