#include "basefile/RecuperationAutreBase.h"

#include <QDir>
#include <QTemporaryDir>
#include <functional>
#include <vector>

#include "basefile/EnteteBase.h"
#include "basefile/FamillesTables.h"
#include "basefile/ImportAutreBase.h"
#include "basefile/MessagesBase.h"
#include "basefile/OuvertureBase.h"
#include "tables/notes/TvlHistorique.h"
#include "tables/ResultatsPourDonnees.h"
#include "foundation/DateHeure.h"
#include "foundation/QzDirectory.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "platform/zip/Zip.h"
#include "recordstore/CrochetsReseau.h"
#include "recordstore/NetFile.h"
#include "tables/CatalogueTables.h"
#include "tables/TvlInformationBase.h"
#include "tables/UniteTable.h"
#include "tables/DialoguesPourDonnees.h"
#include "tables/emploidutemps/DossierDocumentsJoints.h"
#include "tables/emploidutemps/RecuperationCahiers.h"
#include "tables/viescolaire/RecuperationDiscipline.h"

namespace tvl {


namespace {

// The folder of the last source in per-table files: its attachment archive is looked for there.
std::string DossierRecuperation;

const char* const kEchecImport = "L'import des donn\xE9" "es de cette base a \xE9" "chou\xE9 !";

// Reads the source whole into the spare slot; the refusals are shown.
ResultatLectureSource LireSource(TBaseSource& source, const std::string& chemin) {
    const ResultatLectureSource r = source.Lire(chemin, nullptr);
    if (r == ResultatLectureSource::Endommagee) {
        if (!source.Message.empty()) AfficherMessageBase(source.Message);
        AfficherMessageBase(kEchecImport);
    } else if (r != ResultatLectureSource::Lue) {
        AfficherMessageBase(source.Message);
    }
    return r;
}

// The file choice of the commands, started in the open base's folder.
std::optional<std::string> ChoisirSource(const std::string& titre) {
    const TFichier* e = FichiersTVL.Entree(0);
    return DialoguesDonnees.ChoisirFichierBase(titre, e ? e->Repertoire() : std::string());
}

bool EstAncienFormat(const std::string& chemin) {
    int32_t manquants = 0;
    return VerifierFichierBase(chemin, false, manquants) == kFormatAncien;
}

// Runs the copy under the wait window, in one update bracket.
void CopierSousPatience(const std::function<void()>& copie) {
    ControlesDonnees.PatienterPendantProcedure("", [&] {
        TCrochetTable crochet;
        copie();
    });
}

// The attachments of the archive "DocJoint.zip" of the folder, extracted (every name checked)
// into the temporary folder; the folder of the extracted documents, "" when there are none. The
// documents lie there as in a base's document folder: "<teacher ident>/<stored name>".
std::string ExtraireDocuments(const std::string& dossier, const QTemporaryDir& temporaire) {
    if (dossier.empty() || !temporaire.isValid()) return {};
    const std::string archive = CheminReel(dossier + "/DocJoint.zip");
    if (!FichierExiste(archive)) return {};
    const std::string cible = win::ProgramPath(temporaire.path().toStdString()).value_or(std::string());
    if (cible.empty()) return {};
    try {
        zip::LecteurArchive lecteur(archive);
        lecteur.VerifierNoms();
        for (const zip::EntreeArchive& e : lecteur.Entrees()) {
            const std::string chemin = cible + "/" + e.Nom;
            if (e.Dossier) {
                QDir().mkpath(QString::fromStdString(win::NativePath(chemin)));
                continue;
            }
            const auto barre = chemin.rfind('/');
            QDir().mkpath(QString::fromStdString(win::NativePath(chemin.substr(0, barre))));
            lecteur.Extraire(e, chemin);
        }
        // A teacher's files lie in the folder of his ident: the folder above it holds the documents,
        // "DocJoint/<base number>/" in the older archives, "<base name>.DocJoint/" in a zipped
        // document folder.
        for (const zip::EntreeArchive& e : lecteur.Entrees()) {
            if (e.Dossier) continue;
            const auto fichier = e.Nom.rfind('/');
            const auto professeur = fichier == std::string::npos || fichier == 0 ? std::string::npos : e.Nom.rfind('/', fichier - 1);
            if (professeur == std::string::npos || professeur == 0) return {};
            return cible + "/" + e.Nom.substr(0, professeur) + "/";
        }
        return {};
    } catch (const zip::ErreurZip&) {
        return {};
    }
}

uint32_t NombreEnregistrements(const char* tag, int base) {
    TUniteTable* u = UniteParTag(tag);
    if (!u) return 0;
    const int garde = NumeroBaseCourante;
    NumeroBaseCourante = base;
    const uint32_t n = u->Table() ? u->Compter() : 0;
    NumeroBaseCourante = garde;
    return n;
}

} // namespace

int32_t AnneeBase(int base) {
    int32_t annee = 0, mois = 0, jour = 0;
    DecoderDate(TDateTime(ParametresBases[base].PremierJour), annee, mois, jour);
    return annee;
}

std::string TexteAnneeScolaire(int32_t annee, const char* separateur) {
    return std::to_string(annee) + separateur + std::to_string(annee + 1);
}

TypeRubriquesInfos CalculerRubriquesInfos(int base) {
    TypeRubriquesInfos infos;
    infos.NombreNotes = int32_t(NombreEnregistrements(".NOE", base));
    infos.NombreNiveaux = int32_t(NombreEnregistrements(".NIV", base));
    infos.NombreAppreciationsBrevet = NombreAppreciationsQuatriemeDeBase(base);
    for (int32_t annee : HistoriquesAnneesDeBase(base))
        infos.AutresAnnees += (infos.AutresAnnees.empty() ? "" : ", ") + TexteAnneeScolaire(annee);
    const ParametresBase& p = ParametresBases[base];
    infos.NomBase = p.NomBaseEnregistre.Texte();
    infos.Etablissement = p.NomImprime.Texte();
    int32_t fin = 0, mois = 0, jour = 0;
    DecoderDate(TDateTime(p.PremierJour + 364), fin, mois, jour);
    infos.AnneeScolaire = std::to_string(AnneeBase(base)) + "-" + std::to_string(fin);
    return infos;
}

// ---------------------------------------------------------------- notebooks

void RecupererCahiersDepuis(const std::string& chemin) {
    if (!EstAncienFormat(chemin)) DossierRecuperation = DossierDe(chemin);
    SauverPositionsTables();
    {
        TBaseSource source;
        const ResultatLectureSource lecture = LireSource(source, chemin);
        if (lecture == ResultatLectureSource::Lue) {
            const uint32_t entrees = CahiersDeTexteNombreDans(source.Numero());
            if (entrees == 0) {
                AfficherMessageBase("Aucun cahier de texte dans la base s\xE9lectionn\xE9" "e");
            } else {
                const QTemporaryDir temporaire;
                std::string documents = ExtraireDocuments(DossierRecuperation, temporaire);
                // without an archive, a copy in per-table files has its own document folder beside it
                if (documents.empty() && !EstAncienFormat(chemin) && TDirectory::Existe(DossierDocumentsJointsDeBase(chemin)))
                    documents = DossierDocumentsJointsDeBase(chemin);
                CopierSousPatience([&] { CahiersDeTexteCopierDepuis(source.Numero(), documents); });
            }
        }
        // said once the source could be taken, whatever its reading gave
        if (lecture == ResultatLectureSource::Lue || lecture == ResultatLectureSource::Endommagee)
            AfficherMessageBase("N'oublier pas de sauvegarder la base...");
    }
    RestaurerPositionsTables();
    DialoguesDonnees.ActualiserVueCourante();
}

void RecupererCahiersDeTexte() {
    if (const auto chemin = ChoisirSource("Selectionner l'archive o\xF9 r\xE9" "cup\xE9rer les Cahiers..."))
        TraiterFichierBase(*chemin, RecupererCahiersDepuis, RecupererCahiersDepuis, false);
}

// ---------------------------------------------------------------- discipline

void RecupererPunitionsSanctionsDepuis(const std::string& chemin) {
    SauverPositionsTables();
    {
        TBaseSource source;
        if (LireSource(source, chemin) == ResultatLectureSource::Lue) {
            const int s = source.Numero();
            const ParametresBase& a = ParametresBases[s];
            const ParametresBase& b = ParametresBases[NumeroBaseCourante];
            const uint32_t nombre = PunitionsSanctionsNombreDans(s);
            if (nombre == 0) {
                AfficherMessageBase("Aucune Punition/Sanction dans la base s\xE9lectionn\xE9" "e");
            } else if (a.JoursOuvres != b.JoursOuvres) {
                AfficherMessageBase("Pas d'import : les jours ouvres sont diff\xE9rents !");
            } else if (a.Grille.Valeurs != b.Grille.Valeurs) {
                AfficherMessageBase("Pas d'import : les param\xE8tres de grille sont diff\xE9rents !");
            } else {
                CopierSousPatience([&] { PunitionsSanctionsCopierDepuis(s); });
                AfficherMessageBase("N'oublier pas de sauvegarder la base...");
            }
        }
    }
    RestaurerPositionsTables();
    DialoguesDonnees.ActualiserVueCourante();
}

void RecupererPunitionsSanctions() {
    if (const auto chemin = ChoisirSource("Selectionner l'archive o\xF9 r\xE9" "cup\xE9rer les Punitions/Sanctions..."))
        TraiterFichierBase(*chemin, RecupererPunitionsSanctionsDepuis, RecupererPunitionsSanctionsDepuis, false);
}

// ---------------------------------------------------------------- previous year's averages

bool ImporterMoyennesDepuis(const std::string& chemin) {
    if (!ResultatsDonnees.ImportHistoriqueOffert()) return false;
    const int ouverte = NumeroBaseCourante;
    TBaseSource source;
    if (LireSource(source, chemin) != ResultatLectureSource::Lue) return false;
    const int s = source.Numero();
    const int32_t anneeSource = AnneeBase(s), anneeOuverte = AnneeBase(ouverte);
    if (anneeSource >= anneeOuverte) {
        AfficherMessageBase("Impossible d'importer les moyennes de l'ann\xE9" "e " + TexteAnneeScolaire(anneeSource, "-") +
                            " dans votre base. Seules les ann\xE9" "es " + TexteAnneeScolaire(anneeOuverte - 1, "-") +
                            " et ant\xE9rieures peuvent \xEAtre import\xE9" "es.");
        return false;
    }
    TypeRubriquesInfos infos;
    ControlesDonnees.PatienterPendantProcedure("Analyse de la base", [&] { infos = CalculerRubriquesInfos(s); });
    if (!DialoguesDonnees.ConfirmerTransfertHistorique(infos)) return false;
    // the import shows its own wait window, with its gauge
    TCrochetTable crochet;
    ResultatsDonnees.ImporterHistorique(s);
    return true;
}

void ImporterMoyennesAnneePrecedente() {
    const auto chemin = ChoisirSource("");
    if (!chemin) return;
    bool importees = false;
    TraiterFichierBase(
        *chemin, [&](const std::string& p) { importees = ImporterMoyennesDepuis(p); },
        [&](const std::string& p) { importees = ImporterMoyennesDepuis(p); }, false);
    // the years shown and the history entry only say what happened
    if (!importees) return;
    ResultatsDonnees.MettreNombreAnneesAffichees(int32_t(HistoriquesCompterAnnees()) + 1);
    DialoguesDonnees.ActualiserVueCourante();
    AjouterInformationBase(0, "4", double(Maintenant()));
}

void InitialiserRecuperationAutreBase() { DossierRecuperation.clear(); }

void FinaliserRecuperationAutreBase() {
    ResultatsDonnees = {};
    DossierRecuperation.clear();
}

} // namespace tvl
