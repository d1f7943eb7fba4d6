/*
 * Adds two commands to the shell: one downloads the state of the SMS sent over a chosen period and
 * stores it, the other adds missing first names to a dictionary file. The download runs inside the
 * wait window: dates are asked for, the service is queried, and the table and the date of the last
 * update are written only if the exchange succeeded. The dictionary command works on two text
 * files in one folder and shares no data with the first.
 */
#include "communication/sms/MAJGlobaleSMS.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QSaveFile>
#include <QTextStream>
#include <cmath>
#include <set>
#include <vector>

#include "communication/sms/AffichageModeles.h"
#include "communication/sms/EnvoiSMS.h"
#include "communication/sms/SMSEnvoyes.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Folders.h"
#include "platform/windows/SettingsStore.h"
#include "print/dialogs/PatienterImpression.h"
#include "tables/UniteTable.h"
#include "tables/communication/PreparationSMS.h"

namespace tvl {

TFicheSMSMAJGlobale::TFicheSMSMAJGlobale() : TForm(nullptr) {
    setObjectName("FicheSMSMAJGlobale");
    const std::string titre = TraduireCle("EcnSMSMAJGlobaleTitre");
    setWindowTitle(win::ToQString(titre));
    // The size is fixed because the controls below are placed at absolute positions inside 313 by
    // 208; a control added or moved has to fit in those numbers.
    setFixedSize(313, 208);
    PanelTitre = vcl::Child<QLabel>(this, "PanelTitre").Bounds(0, 0, 313, 30);
    PanelTitre->setText(win::ToQString(titre));
    PanelTitre->setAlignment(Qt::AlignCenter);
    LabelDateDebut = vcl::Child<vcl::TLabel>(this, "LabelDateDebut").Caption(TraduireCle("EcnSMSMAJGlobaleDateDebut")).Bounds(24, 52, 120, 16);
    DTP_Debut = vcl::Child<vcl::TDateTimePicker>(this, "DTP_Debut").Bounds(150, 48, 130, 22);
    LabelDateFin = vcl::Child<vcl::TLabel>(this, "LabelDateFin").Caption(TraduireCle("EcnSMSMAJGlobaleDateFin")).Bounds(24, 92, 120, 16);
    DTP_Fin = vcl::Child<vcl::TDateTimePicker>(this, "DTP_Fin").Bounds(150, 88, 130, 22);
    BoutonValider = vcl::Child<vcl::TButton>(this, "BoutonValider").Caption(TraduireCle("TvlConstTelecharger")).Bounds(60, 150, 90, 26);
    BoutonAnnuler = vcl::Child<vcl::TButton>(this, "BoutonAnnuler").Caption(TraduireCle("TvlConstAnnuler")).Bounds(166, 150, 90, 26);
    BoutonValider->setDefault(true);
    // a modal form ends on its result alone: closing it would read as a cancel
    QObject::connect(BoutonValider, &QPushButton::clicked, this, [this] { SetModalResult(vcl::mrOk); });
    QObject::connect(BoutonAnnuler, &QPushButton::clicked, this, [this] { SetModalResult(vcl::mrCancel); });
}

// The two dates are written only when the form is validated; after a cancel the caller's values
// are untouched.
bool DemanderDatesMAJGlobaleSMS(TDateTime& debut, TDateTime& fin) {
    TFicheSMSMAJGlobale f;
    // A date is a number of days whose fraction is the time. 45000.75 becomes 45000, so the period
    // offered runs from 44970 to 45000.
    const double aujourdhui = std::floor(Maintenant());
    f.DTP_Debut->SetDate(aujourdhui - 30);
    f.DTP_Fin->SetDate(aujourdhui);
    const bool valide = f.ShowModal() == vcl::mrOk;
    if (valide) {
        debut = std::floor(f.DTP_Debut->Date());
        fin = std::floor(f.DTP_Fin->Date());
    }
    return valide;
}

void MettreAJourSMSEnvoyes() {
    TDateTime debut = 0, fin = 0;
    if (!DemanderDatesMAJGlobaleSMS(debut, fin)) return;
    TTableauSMS tableau(kTailleTableauSMS);
    // Answers are stored from entry nombre + 1, so starting at zero fills the table from its first
    // entry, and the same variable then tells how many to save.
    uint32_t nombre = 0;
    const TypeEnteteSMS entete = EnteteSMSCourante();
    // A failed exchange leaves here, before the date of the last update is changed: that date
    // keeps standing for an update that succeeded.
    if (!MettreAJourGlobaleSMS(entete, nombre, tableau, debut, fin)) return;
    {
        // the answers and the date of the update go in together
        TCrochetTable crochet;
        EnregistrerResultatsSMS(nombre, tableau);
        AdministrationEcrans.ModifierDateDerniereMAJSMS(Maintenant());
    }
    // The inner block has ended, so the page is refreshed after the table bracket is released, not
    // while it is held.
    if (SMSEnvoyesAffiches()) ActualiserSMSEnvoyes();
    AfficherMessage(true, TraduireCle("EcnSMSMAJGlobaleEffectuee"), "", gmInformation, mbOK);
}

void LancerMAJGlobaleSMS() {
    // Checked before the wait window opens, so that without an establishment number neither the
    // dates nor the connection are asked for.
    if (AdministrationEcrans.NumeroEtablissement().empty()) {
        AfficherMessage(true, TraduireCle("EcnAffGrilleAbsRetEleveNoEtablissementManquant"), "", gmSimple, mbOK);
        return;
    }
    ExecuterAvecFenetrePatienceInterruption(TraduireCle("EcnSMSEnvoyesMAJEnCours"), [] { MettreAJourSMSEnvoyes(); }, false, true);
}

std::string DossierDictionnairePrenoms() {
    win::SettingsStore s;
    std::string dossier;
    if (s.OpenKey(kCleDossierDictionnaire, false)) dossier = s.ReadString(kValeurDossierDictionnaire);
    // A key that does not open and an empty value end alike, in the program's data folder.
    return dossier.empty() ? win::DataFolder() : dossier;
}

// With Paul and Anne in the dictionary and Anne, Zoe and Zoe in the list of names, the result is
// Paul, Anne, Zoe. The comparison is exact, so two spellings that differ by case are two words.
void GenererDictionnairePrenoms() {
    const QDir dossier(win::ToQString(DossierDictionnairePrenoms()));
    const QString noms = dossier.filePath("DicoBalisesPrenoms.txt");
    const QString dictionnaire = dossier.filePath("Installation/FR/Dico/DicTavelin.adu");
    if (!QFileInfo::exists(noms)) {
        AfficherMessage(true, TraduireCle("EcnDictionnairePrenomsFichierAbsent") + "\r\n" + TraduireCle("EcnDictionnairePrenomsVerifiez"), "", gmSimple,
                        mbOK);
        return;
    }
    const QFileInfo dico(dictionnaire);
    // the file's own read-only attribute, whoever runs the program
    if (dico.exists() && !(dico.permissions() & QFileDevice::WriteOwner)) {
        AfficherMessage(true, TraduireCle("EcnDictionnairePrenomsLectureSeule"), "", gmSimple, mbOK);
        return;
    }
    // Gives the trimmed, non-empty lines of a file. One that cannot be opened gives an empty list,
    // which is how a dictionary that does not exist yet starts.
    const auto lignes = [](const QString& chemin) {
        std::vector<QString> l;
        QFile f(chemin);
        if (!f.open(QIODevice::ReadOnly)) return l;
        QTextStream flux(&f);
        flux.setEncoding(QStringConverter::Utf8);
        while (!flux.atEnd()) {
            const QString mot = flux.readLine().trimmed();
            if (!mot.isEmpty()) l.push_back(mot);
        }
        return l;
    };
    std::vector<QString> mots = lignes(dictionnaire);
    // The set only answers whether a word is known; the vector keeps the file's order, with new
    // names at the end.
    std::set<QString> connus(mots.begin(), mots.end());
    bool change = false;
    for (const QString& prenom : lignes(noms))
        if (connus.insert(prenom).second) {
            mots.push_back(prenom);
            change = true;
        }
    // written only when a name was added, beside the old file and then in its place
    if (!change) return;
    // QSaveFile does not create folders, and the path may not exist before the first dictionary is
    // written.
    QDir().mkpath(dico.absolutePath());
    QSaveFile f(dictionnaire);
    if (!f.open(QIODevice::WriteOnly)) return;
    for (const QString& mot : mots) f.write((mot + QLatin1Char('\n')).toUtf8());
    // Without this call the destructor would discard the new text; after a failed write commit
    // does not replace the old file either.
    f.commit();
}

void InitialiserMAJGlobaleSMS() {
    TRegistreCoquille& r = RegistreCoquille();
    TCommandeCoquille maj;
    maj.Id = "CmdMAJGlobaleSMS";
    maj.Libelle = "EcnCmdMAJGlobaleSMS";
    maj.Menu = kMenuUtilitaires;
    maj.Ordre = 10;
    maj.Executer = [](int32_t) { LancerMAJGlobaleSMS(); };
    // Given as a function, so the answer is worked out when the shell asks and not frozen at
    // registration.
    maj.Active = [] { return SMSOfferts(); };
    r.AjouterCommande(std::move(maj));
    TCommandeCoquille dico;
    dico.Id = "CmdDictionnaire";
    dico.Libelle = "EcnCmdDictionnaire";
    dico.Menu = kMenuDebogage;
    dico.Ordre = 900;
    dico.Executer = [](int32_t) { GenererDictionnairePrenoms(); };
    r.AjouterCommande(std::move(dico));
}

void FinaliserMAJGlobaleSMS() {}

} // namespace tvl
