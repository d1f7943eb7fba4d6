/*
 * Prepares the letter folders of the open base and keeps letter files in step with their database
 * records. When the views are initialised, the two folders are made, absent originals are copied
 * in, and the flag that limits the template check to once per base is cleared. A current template
 * file is paired with its record by a date held in both, compared exactly, so a change on one side
 * must reach the other. Records are read through the current template, which searches and walks
 * move, so position first and read next. The services are handed to the tables and screens as
 * callbacks.
 */
#include "communication/letters/DossiersCourrier.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/FichiersCourrier.h"
#include "controls/CommunicationPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Commandes.h"
#include "foundation/DateHeure.h"
#include "tables/CommunicationPourDonnees.h"
#include "tables/EtatBase.h"
#include "tables/UniteTable.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlEleves.h"

namespace tvl {

namespace {

bool FichiersVerifiesCourrier = false;

// The exclusive creation is what keeps a file from being overwritten, even one that appeared after
// the caller's own existence test. An unreadable source gives false before the target is touched.
bool CopierSansEcraserCourrier(const std::string& de, const std::string& vers) {
    std::string octets;
    bool existe = false;
    return LireFichierEntier(de, octets) && CreerFichierExclusif(vers, octets, existe);
}

} // namespace

bool InitialiserDossiersCourrier() {
    const std::string courrier = RepertoireCourrier(), archive = RepertoireArchive();
    if (courrier.empty()) return false;
    if (!QDir().mkpath(win::ToQString(courrier)) || !QDir().mkpath(win::ToQString(archive))) return false;
    const QDir originaux(win::ToQString(RepertoireOriginaux()));
    for (const QString& n : originaux.entryList(QStringList{"*.COU", "*.cou"}, QDir::Files)) {
        const std::string nom = win::FromQString(n);
        if (!EstNomLettreTypeSur(nom) || FichierExisteDansDossier(courrier, nom)) continue;
        CopierSansEcraserCourrier(RepertoireOriginaux() + nom, courrier + nom);
    }
    return true;
}

bool EstFichierCourrierValide(const std::string& chemin) {
    const int32_t v = LireVersionFichierCourrier(chemin);
    return v >= 1 && v <= kVersionFichierCourrier;
}

bool SupprimerFichierCourrier(const std::string& nom) {
    const std::string chemin = CheminFichierCourrier(nom, false);
    if (chemin.empty()) return false;
    TCommandeEnCours commande(CM_SUPPRIMER_FICHIER_COURRIER);
    return QFile::remove(win::ToQString(chemin));
}

bool RestaurerFichierLettreType(const std::string& nom) {
    const std::string original = CheminFichierCourrier(nom, true);
    const std::string cible = CheminFichierCourrier(nom, false);
    if (original.empty() || cible.empty() || !QFileInfo::exists(win::ToQString(original))) return false;
    std::string octets;
    // Written beside and renamed: the file is the original or the old one, never gone.
    return LireFichierEntier(original, octets) && RemplacerFichier(cible, octets);
}

bool MettreAJourEleveDansArchive(const std::string& nom, const Eleve& avant, const Eleve& apres) {
    TTvlCourrier courrier;
    if (!courrier.Charger(nom, false)) return false;
    EnteteCourrier& e = courrier.Entete;
    // All three identity fields must equal the former ones. A letter that differs in one of them
    // is left as it is and not counted, so the caller has to pass the record as it stood before
    // the change.
    if (e.NomEleve != avant.Nom.Texte() || e.PrenomEleve != avant.Prenom.Texte() || e.DateNaissanceEleve != avant.DateNaissance)
        return false;
    e.NomEleve = apres.Nom.Texte();
    e.PrenomEleve = apres.Prenom.Texte();
    e.DateNaissanceEleve = apres.DateNaissance;
    return courrier.SauverEntete(nom);
}

int MettreAJourElevesDansArchives(const Eleve& avant, const Eleve& apres) {
    const std::string archive = RepertoireArchive();
    if (archive.empty()) return 0;
    TCommandeEnCours commande(CM_METTRE_A_JOUR_ELEVES_ARCHIVES);
    int n = 0;
    const QDir d(win::ToQString(archive));
    // Hidden and system files are listed too, so an archive carrying those attributes still
    // follows its pupil.
    for (const QString& f : d.entryList(QStringList{"*.ACO"}, QDir::Files | QDir::Hidden | QDir::System)) {
        const std::string nom = win::FromQString(f);
        if (EstNomArchiveCourrier(nom) && MettreAJourEleveDansArchive(nom, avant, apres)) ++n;
    }
    return n;
}

bool VerifierFichierLettreType(void*) {
    LettreType r = LettreTypeCourante();
    const std::string nom = r.Fichier.Texte();
    TTvlCourrier document(nullptr, true);
    if (nom.empty() || !document.Charger(nom, false)) {
        r.FichierPresent = 0;
        ModifierLettreType(r);
        return false;
    }
    const EnteteCourrier& e = document.Entete;
    // A version 9 file is judged by its date alone and is not rewritten. If the record says one
    // date and the header another, the file belongs to another record and the template is marked
    // as having none.
    if (e.Version > 8) {
        r.FichierPresent = e.DateTampon == r.Date ? 1 : 0;
        if (r.FichierPresent) r.Protegee = EstLibelleLettreTypeParDefaut(r.Libelle.Texte()) ? 1 : 0;
        ModifierLettreType(r);
        return false;
    }
    if (e.LibelleLettreType != r.Libelle.Texte() || e.Categorie != r.Categorie) {
        r.FichierPresent = 0;
        ModifierLettreType(r);
        return false;
    }
    r.FichierPresent = 1;
    // The date depends on the protection as stored, so it is set before the next line works that
    // protection out again. A record protected until now gets 0, another the present time; the
    // same value then goes into the header, and the next check finds the two equal.
    r.Date = r.Protegee ? 0 : Maintenant();
    r.Protegee = EstLibelleLettreTypeParDefaut(r.Libelle.Texte()) ? 1 : 0;
    ModifierLettreType(r);
    // The file now pairs with its record by date.
    document.Entete.DateTampon = r.Date;
    std::string n = nom;
    document.Sauver(n, 255);
    return false;
}

void VerifierFichiersLettresTypes() {
    if (FichiersVerifiesCourrier) return;
    {
        // The inner block closes the table bracket before the flag says that the check is done.
        TCrochetTable crochet;
        LettresTypesParcourir(VerifierFichierLettreType, nullptr);
    }
    FichiersVerifiesCourrier = true;
}

bool FichiersLettresTypesVerifies() { return FichiersVerifiesCourrier; }

bool EnregistrerLettreTypeImportee(const std::string& nom, TTvlCourrier& document) {
    if (!document.Charger(nom, false)) return false;
    // a base older than 8 kept every punishment letter in the summary: its fields tell which kind it is
    if (EstVersionFichierAnterieure(8, 0, 0, 0) && document.Entete.Categorie == kCategorieLettrePunitionsRecapitulatif) {
        // The deduction reads the fields in the text and answers 8 without an editor, so the
        // caller's document needs one here.
        const uint8_t categorie = document.DeduireCategoriePunition();
        if (categorie != document.Entete.Categorie) {
            document.Entete.Categorie = categorie;
            document.SauverEntete(nom);
        }
    }
    const EnteteCourrier& e = document.Entete;
    bool fait = false;
    // The search makes the template of that label current and the second test reads it, so their
    // order matters. A label whose template already has its file goes to the creation below, which
    // refuses it.
    if (TrouverLettreTypeParLibelle(e.LibelleLettreType) && !LettreTypeFichierPresent()) {
        LettreType r = LettreTypeCourante();
        r.Categorie = e.Categorie;
        r.Fichier.Affecter(nom);
        r.Date = e.DateTampon;
        r.FichierPresent = 1;
        r.Protegee = e.LettreTypeUtilisateur ? 0 : 1;
        fait = ModifierLettreType(r);
    } else {
        fait = CreerLettreType(e.LibelleLettreType, e.Categorie, 0, 0, nom, e.DateTampon, true, e.LettreTypeUtilisateur == 0);
    }
    if (!fait) return false;
    document.Entete.Version = kVersionFichierCourrier;
    std::string n = nom;
    document.Sauver(n, 255);
    return true;
}

void InitialiserDossiersCourrierModule() {
    CommunicationDonnees.SupprimerFichierCourrier = SupprimerFichierCourrier;
    CommunicationEcrans.ActualiserCourriersArchivesEleve = [](const Eleve& avant, const Eleve& apres) {
        MettreAJourElevesDansArchives(avant, apres);
    };
    RegistreCoquille().AjouterInitialisationVues([] {
        // Another base may be open now: its templates have to be checked again at the next
        // request.
        FichiersVerifiesCourrier = false;
        InitialiserDossiersCourrier();
    });
}

void FinaliserDossiersCourrierModule() {
    // An empty function rather than a null one, so that a later call through the callback still
    // has something to run.
    CommunicationEcrans.ActualiserCourriersArchivesEleve = [](const Eleve&, const Eleve&) {};
}

} // namespace tvl
