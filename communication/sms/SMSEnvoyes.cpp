/*
 * Shows the SMS sent over the school-life period as a list that can be sorted, grouped by month,
 * class and recipient, printed and purged. ConstruireListeSMS reads the table into etatSMS.Lignes
 * and adds the group rows, CompterVisibles picks and orders the indices the grid shows, and the
 * cells are drawn from there through LigneDe. Deleting and refreshing the states write to the
 * table first, then rebuild everything through ActualiserSMSEnvoyes. The public functions reach
 * the page through FicheSMS, which gives null while it is not displayed.
 */
#include "communication/sms/SMSEnvoyes.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "communication/TitreBleu.h"
#include "communication/archive/ConteneurCommunication.h"
#include "communication/archive/PageEnvois.h"
#include "communication/sms/AffichageModeles.h"
#include "communication/sms/EnvoiSMS.h"
#include "communication/sms/ImpSMSEnvoyes.h"
#include "communication/sms/GestionSMS.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/InfoFantomeListe.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/RegistreCoquille.h"
#include "controls/VCLEdit.h"
#include "controls/VclBtns.h"
#include "controls/VclDessin.h"
#include "controls/VclDialogue.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "dialogs/EtatVieScolaire.h"
#include "dialogs/PeriodeAbsence.h"
#include "print/dialogs/PatienterImpression.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "people/ConteneurPages.h"
#include "platform/vcl/Builder.h"
#include "platform/vcl/Forms.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Collation.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/communication/PreparationSMS.h"
#include "tables/communication/TvlSMS.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/structure/TvlClasses.h"
#include "tables/viescolaire/TvlSMSType.h"

namespace tvl {

// 0 is the flat list in the order of the user's sort column, 1 to 4 the grouped displays in the
// list's first order. Kept outside etatSMS, it outlives the page and is reset only by
// FinaliserEcranSMSEnvoyes.
int NiveauAffichageSMS = 0;
// Name of the sort column, one of kColonnesSMS; like the level, it is found again when the page is
// reopened.
std::string TriColonneSMS = "DateEnvoi";

namespace {

// The order matters: titles, widths, the cases of TexteCelluleSMS and the month label's "first
// three columns" go by the same places. The cost stays last so that it can be left out by creating
// one column fewer.
constexpr const char* kColonnesSMS[] = {"DateEnvoi", "Classe", "Eleve", "SMSType", "Destinataire", "Etat", "Nb", "Cout"};

int CompareTexteSMS(const std::string& a, const std::string& b) { return win::CompareIgnoreCase1252(a, b); }

// A month number that grows across years: December 2023 gives 2023 * 12 + 12 = 24288 and January
// 2024 gives 24289, so two dates compare by month without looking at the day.
int32_t MoisDe(double date) {
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(date, a, m, j);
    return a * 12 + m;
}

// Midnight on the first of the month: 17 March at 15:20 gives 1 March at 0:00, never later than an
// SMS of that month.
double PremierDuMois(double date) {
    int32_t a = 0, m = 0, j = 0;
    DecoderDate(date, a, m, j);
    return EncoderDate(a, m, 1);
}

// The list's first order: month, class, recipient, template or text, date; a group row before the
// rows it sums.
bool AvantIndex1(const LigneSMSEnvoye& a, const LigneSMSEnvoye& b) {
    if (MoisDe(a.Date) != MoisDe(b.Date)) return MoisDe(a.Date) < MoisDe(b.Date);
    // A month row has an empty class, which puts it ahead of the classes of its month.
    if (int c = CompareTexteSMS(a.Classe, b.Classe)) return c < 0;
    if (int c = CompareTexteSMS(a.Destinataire, b.Destinataire)) return c < 0;
    if (int c = CompareTexteSMS(a.Modele, b.Modele)) return c < 0;
    if (a.Date != b.Date) return a.Date < b.Date;
    // Last resort when texts and date are all equal: the wider group comes first.
    return a.Niveau < b.Niveau;
}

// Takes the class text set by LigneDuSMS: one, two or three spaces stand for teachers, guardians
// and staff, any other text is a pupils' class. The label keeps leading spaces so that the group
// row sorts ahead of the names it covers; SansEspacesDevant removes them for display.
std::string LibelleGroupeSMS(const std::string& classe) {
    if (classe == " ") return " " + TraduireCle("EcnSMSEnvoyesGroupeProfesseurs");
    if (classe == "  ") return "  " + TraduireCle("EcnSMSEnvoyesGroupeResponsables");
    if (classe == "   ") return "   " + TraduireCle("EcnSMSEnvoyesGroupePersonnels");
    return " " + TraduireCle("EcnSMSEnvoyesGroupeEleves");
}

std::string SansEspacesDevant(const std::string& t) {
    const size_t p = t.find_first_not_of(' ');
    return p == std::string::npos ? std::string() : t.substr(p);
}

// Visibles holds indices into Lignes, so any rebuilding of Lignes must be followed by
// CompterVisibles before a row is looked up. Selection holds record numbers, which remain
// meaningful when the rows change places.
struct EtatEcranSMS {
    std::vector<LigneSMSEnvoye> Lignes; // in the first order
    std::vector<size_t> Visibles;       // the list's rows
    std::set<uint32_t> Selection;       // the SMS of the selected rows (sent-SMS record numbers)
    int32_t NombreSMS = 0;
    double CoutTotal = 0;
};
EtatEcranSMS etatSMS;
bool smsEnvoyesAffiches = false;

class TFicheSMSEnvoyes : public vcl::TForm {
public:
    TFicheSMSEnvoyes();

    QWidget* PanelSMSEnvoyes = nullptr;
    QWidget* PanelHaut = nullptr;
    QLabel* PanelTitre = nullptr;
    TVyxPanel* PanelDates = nullptr;
    TVyxSpeedButton* BtnStatNiv[5] = {};
    QPushButton* BtnMAJEtatSMS = nullptr;
    QPushButton* BtnSupprimerSMS = nullptr;
    QLabel* LabelMAJ = nullptr;
    QWidget* PanelTotal = nullptr;
    QLabel* LabelCoutTotal = nullptr;
    QWidget* PanelListeSMS = nullptr;
    TVyxSortedStringList* ListeSMS = nullptr;

    // From a grid row to its data, through Visibles. The pointer goes into etatSMS.Lignes and must
    // not be kept across ConstruireListeSMS.
    const LigneSMSEnvoye* LigneDe(int row) const {
        return LigneDeRangeeEnvois(etatSMS.Lignes, etatSMS.Visibles, row, ListeSMS->Liste->FixedRows());
    }
    void Selection();
};
// A QPointer, so it becomes null by itself if Qt destroys the form.
QPointer<TFicheSMSEnvoyes> ficheSMSEnvoyes;

// The form may still exist after the page is hidden; the flag makes it count as absent then, and
// the callers return without touching it.
TFicheSMSEnvoyes* FicheSMS() { return smsEnvoyesAffiches ? ficheSMSEnvoyes.data() : nullptr; }

// Decides by addressee kind: pupils' SMS follow the right on the guardians' mail. Staff SMS need
// no right of their own here, but the page itself opens only with one of the two mail rights (see
// InitialiserEcranSMSEnvoyes).
bool PeutVoirSMS(uint8_t genre) {
    switch (genre) {
    case kSMSEleve:
    case kSMSResponsable: return AdministrationEcrans.AutoriseAccesCourriersResponsables();
    case kSMSProfesseur: return AdministrationEcrans.AutoriseAccesCourriersProfesseurs();
    case kSMSPersonnel: return true;
    default: return false; // the internship supervisors' SMS are never listed
    }
}

// Turns a record into a display row, resolving its references to other tables. A reference of 0 is
// not looked up and leaves the name empty, so the SMS is still listed and counted.
LigneSMSEnvoye LigneDuSMS(uint32_t numero, const SMSEnvoye& s) {
    LigneSMSEnvoye l;
    l.SMS = numero;
    l.Niveau = kNiveauSMS;
    l.Date = s.DateEnvoi;
    switch (s.GenreDestinataire) {
    case kSMSEleve: {
        // The class is the pupil's as of today, not as of the sending: an SMS sent in September to
        // a pupil who has since changed class is listed under the new one.
        const uint32_t classe = s.Destinataire ? LireClasseEleveALaDate(s.Destinataire, std::floor(Maintenant())) : 0;
        const std::optional<Classe> c = classe ? LireEnregistrement<Classe>(classe) : std::nullopt;
        l.Classe = c ? c->Nom.Texte() : " " + TraduireCle("EcnSMSEnvoyesSansClasse");
        if (s.Destinataire) LireNomPrenomEleve(s.Destinataire, l.Destinataire);
        break;
    }
    case kSMSProfesseur:
        l.Classe = " ";
        if (s.Destinataire) l.Destinataire = FormaterNomPrenomProfesseur(s.Destinataire, false, true);
        break;
    case kSMSPersonnel:
        l.Classe = "   ";
        if (s.Destinataire) NomAgent(s.Destinataire, l.Destinataire);
        break;
    default:
        // Guardians: the name comes from the SMS record itself, no person's table being read.
        l.Classe = "  ";
        l.Destinataire = s.NomDestinataire.Texte();
        break;
    }
    const std::optional<SMSType> modele = s.SMSType && UniteSMSTypes().Table() ? LireEnregistrement<SMSType>(s.SMSType) : std::nullopt;
    // The template's label when the template can still be read, otherwise the text of the SMS;
    // this value also orders the SMS of one recipient.
    l.Modele = modele && modele->Ident ? modele->Libelle.Texte() : s.Texte.Texte();
    l.Destination = s.Telephone.Texte();
    if (!s.NomDestinataire.Texte().empty()) l.Destination += " - " + s.NomDestinataire.Texte();
    l.Etat = LibelleStatutSMS(s.Statut, s.LibelleStatut.Texte());
    // A status above 0 marks an error, drawn in red by CelluleSMS.
    l.Erreur = s.Statut > 0 ? 1 : 0;
    l.Nombre = 1;
    l.Cout = s.Cout;
    return l;
}

// Builds a group row from one of the SMS it sums, which lends its month and, depending on the
// level, its class and recipient. The texts left empty are what places the row ahead of its SMS in
// AvantIndex1.
LigneSMSEnvoye LigneRegroupement(int32_t niveau, const LigneSMSEnvoye& modele, int32_t nombre, double cout) {
    LigneSMSEnvoye g;
    g.Niveau = niveau;
    g.Date = PremierDuMois(modele.Date);
    if (niveau >= kNiveauGroupeSMS) g.Classe = modele.Classe;
    if (niveau == kNiveauGroupeSMS) g.Destinataire = LibelleGroupeSMS(modele.Classe);
    if (niveau == kNiveauDestinataireSMS) g.Destinataire = modele.Destinataire;
    g.Nombre = nombre;
    g.Cout = cout;
    return g;
}

// Rebuilds Lignes, the count and the cost from the table. It leaves Visibles and Selection as they
// were: AppliquerNiveau has to follow, as in ActualiserSMSEnvoyes.
void ConstruireListeSMS() {
    EtatEcranSMS& e = etatSMS;
    e.Lignes.clear();
    e.NombreSMS = 0;
    e.CoutTotal = 0;
    if (!UniteSMSEnvoyes().Table()) return;
    // The upper bound is the midnight after the last day and is excluded: a period of 1 to 3 March
    // takes an SMS of 3 March at 23:59 and leaves one of 4 March at 0:00.
    const double debut = std::floor(VieScolaire.DateDebut), fin = std::floor(VieScolaire.DateFin) + 1;
    struct Lus {
        double Debut, Fin;
        std::vector<std::pair<uint32_t, SMSEnvoye>> Sms;
    } lus{debut, fin, {}};
    // The callback captures nothing and gets its bounds and its output through the void pointer.
    // It only copies the records; classes, names and templates are read once the walk is over.
    SMSEnvoyesParcourir(
        [](void* d) {
            auto& l = *static_cast<Lus*>(d);
            const SMSEnvoye& s = SMSEnvoyeCourant();
            if (s.DateEnvoi >= l.Debut && s.DateEnvoi < l.Fin) l.Sms.emplace_back(NumeroCourant(UniteSMSEnvoyes()), s);
            return 0;
        },
        &lus);
    std::stable_sort(lus.Sms.begin(), lus.Sms.end(), [](const auto& a, const auto& b) { return a.second.DateEnvoi < b.second.DateEnvoi; });
    std::vector<LigneSMSEnvoye> sms;
    for (const auto& [numero, s] : lus.Sms) {
        if (!PeutVoirSMS(s.GenreDestinataire)) continue;
        // the title and the total count what the user is shown, nothing he may not see
        ++e.NombreSMS;
        e.CoutTotal += s.Cout;
        sms.push_back(LigneDuSMS(numero, s));
    }
    std::stable_sort(sms.begin(), sms.end(), AvantIndex1);
    // the group rows: the running month, group and recipient with their counts and costs
    std::vector<LigneSMSEnvoye> groupes;
    // Points into sms, which must neither grow nor be moved before the last call of fermer.
    const LigneSMSEnvoye* precedente = nullptr;
    int32_t nMois = 0, nGroupe = 0, nDest = 0;
    double cMois = 0, cGroupe = 0, cDest = 0;
    // Closes the groups from the level given down to the recipient, since a new month also ends
    // the class and the recipient. p is the last SMS of the closed groups, not the one that opens
    // the next.
    const auto fermer = [&](int32_t depuis, const LigneSMSEnvoye& p) {
        if (depuis <= kNiveauMoisSMS) groupes.push_back(LigneRegroupement(kNiveauMoisSMS, p, nMois, cMois));
        if (depuis <= kNiveauGroupeSMS) groupes.push_back(LigneRegroupement(kNiveauGroupeSMS, p, nGroupe, cGroupe));
        groupes.push_back(LigneRegroupement(kNiveauDestinataireSMS, p, nDest, cDest));
    };
    // One pass over the sorted rows. Take four SMS at 0.10 in one month: two to A and one to B in
    // class 3A, one to C in 4B. The third closes A with 2 and 0.20; the fourth closes 3A with 3
    // and 0.30 and B with 1; the end closes the month with 4 and 0.40, 4B with 1 and C with 1.
    for (const LigneSMSEnvoye& l : sms) {
        if (precedente && MoisDe(l.Date) != MoisDe(precedente->Date)) {
            fermer(kNiveauMoisSMS, *precedente);
            nMois = nGroupe = nDest = 1;
            cMois = cGroupe = cDest = l.Cout;
        } else if (precedente && CompareTexteSMS(l.Classe, precedente->Classe) != 0) {
            // The month may already count the new SMS, because fermer from the class level does
            // not write the month row.
            ++nMois, cMois += l.Cout;
            fermer(kNiveauGroupeSMS, *precedente);
            nGroupe = nDest = 1;
            cGroupe = cDest = l.Cout;
        } else if (precedente && CompareTexteSMS(l.Destinataire, precedente->Destinataire) != 0) {
            // Likewise, month and class go on running here; only the recipient's row is written,
            // before its counters restart at 1.
            ++nMois, cMois += l.Cout, ++nGroupe, cGroupe += l.Cout;
            fermer(kNiveauDestinataireSMS, *precedente);
            nDest = 1;
            cDest = l.Cout;
        } else {
            ++nMois, cMois += l.Cout, ++nGroupe, cGroupe += l.Cout, ++nDest, cDest += l.Cout;
        }
        precedente = &l;
    }
    // The last groups have no following SMS to close them. With an empty period there is nothing
    // to close and Lignes stays empty.
    if (precedente) fermer(kNiveauMoisSMS, *precedente);
    e.Lignes = std::move(sms);
    e.Lignes.insert(e.Lignes.end(), groupes.begin(), groupes.end());
    // Groups are known only after their SMS, so they were appended at the end; this second sort
    // brings each of them above its rows.
    std::stable_sort(e.Lignes.begin(), e.Lignes.end(), AvantIndex1);
}

// The sort keys of every SMS row for the column: ranks of the values among the rows, in the order
// of the table each value comes from.
void CalculerClesTriListeSMS(const std::string& nom) {
    const std::string colonne = nom.empty() ? "DateEnvoi" : nom;
    auto& lignes = etatSMS.Lignes;
    // Gives one rank per row of Lignes, at the same index: 1 plus the number of SMS with a smaller
    // value, so equal values share a rank. "3A", "3A", "4B" give 1, 1, 3. Group rows get 0. The
    // value is computed twice per SMS, which for templates and states means reading records each
    // time.
    const auto rangs = [&lignes](auto valeur, auto avant) {
        using V = decltype(valeur(lignes.front()));
        std::vector<V> valeurs;
        for (const LigneSMSEnvoye& l : lignes)
            if (l.Niveau == kNiveauSMS) valeurs.push_back(valeur(l));
        std::sort(valeurs.begin(), valeurs.end(), avant);
        std::vector<int32_t> r;
        for (const LigneSMSEnvoye& l : lignes) {
            if (l.Niveau != kNiveauSMS) {
                r.push_back(0);
                continue;
            }
            r.push_back(int32_t(std::lower_bound(valeurs.begin(), valeurs.end(), valeur(l), avant) - valeurs.begin()) + 1);
        }
        return r;
    };
    // Needed before the date key below, which takes the first row as its origin.
    if (lignes.empty()) return;
    const auto texte = [](const std::string& a, const std::string& b) { return CompareTexteSMS(a, b) < 0; };
    const std::vector<int32_t> classe = rangs([](const LigneSMSEnvoye& l) { return l.Classe; }, texte);
    const std::vector<int32_t> eleve = rangs([](const LigneSMSEnvoye& l) { return l.Destinataire; }, texte);
    // the template and the state in the order of their tables: the templates by addressee kind and
    // label (an SMS without one first), the states by status and then their text
    using CleTriSMS = std::pair<int32_t, std::string>;
    const auto avantCle = [](const CleTriSMS& a, const CleTriSMS& b) {
        return a.first != b.first ? a.first < b.first : CompareTexteSMS(a.second, b.second) < 0;
    };
    const std::vector<int32_t> modele = rangs(
        [](const LigneSMSEnvoye& l) {
            const std::optional<SMSEnvoye> s = LireEnregistrement<SMSEnvoye>(l.SMS);
            const std::optional<SMSType> m =
                s && s->SMSType && UniteSMSTypes().Table() ? LireEnregistrement<SMSType>(s->SMSType) : std::nullopt;
            return m && m->Ident ? CleTriSMS{m->Destinataire, m->Libelle.Texte()} : CleTriSMS{-1, ""};
        },
        avantCle);
    const std::vector<int32_t> etat = rangs(
        [](const LigneSMSEnvoye& l) {
            const std::optional<SMSEnvoye> s = LireEnregistrement<SMSEnvoye>(l.SMS);
            return s ? CleTriSMS{s->Statut, s->LibelleStatut.Texte()} : CleTriSMS{0, ""};
        },
        avantCle);
    static const std::set<std::string> kConnues = {"DateEnvoi", "Classe", "Eleve", "SMSType", "Destinataire", "Etat", "Cout"};
    // The count column has no sort key: asking for it leaves the keys already in place.
    if (!kConnues.count(colonne)) return;
    for (size_t i = 0; i < lignes.size(); ++i) {
        LigneSMSEnvoye& l = lignes[i];
        if (l.Niveau != kNiveauSMS) continue;
        // Time since the first row's day in ten-thousandths of a day, small enough for an int32.
        // Lignes opens with a month row dated the 1st, so an SMS of the 3rd at noon in that month
        // gives 2.5 days, hence 25000. SMS a few seconds apart can share a key.
        const int32_t date = int32_t(l.Date * 10000 - std::floor(lignes.front().Date) * 10000);
        int32_t premiere = 0;
        if (colonne == "Destinataire") {
            // the first six characters of the number, as a decimal integer when they are digits
            const std::string debut = l.Destination.substr(0, std::min<size_t>(6, l.Destination.find(" - ")));
            // "0612345678" gives "061234", hence 61234. With no number the text starts with " - ",
            // the part taken is empty and the key is 0.
            if (!EssayerTexteEnEntier(debut, premiere)) premiere = 0;
        }
        // The chosen column comes first and the other keys settle its ties, so each case fills all
        // four.
        if (colonne == "DateEnvoi") l.Cles[0] = date, l.Cles[1] = classe[i], l.Cles[2] = eleve[i], l.Cles[3] = modele[i];
        else if (colonne == "Classe") l.Cles[0] = classe[i], l.Cles[1] = date, l.Cles[2] = eleve[i], l.Cles[3] = modele[i];
        else if (colonne == "Eleve") l.Cles[0] = eleve[i], l.Cles[1] = date, l.Cles[2] = classe[i], l.Cles[3] = modele[i];
        else {
            // The cost is compared in whole hundredths, cut down: 0.125 gives 12. Costs that fall
            // in the same hundredth are then ordered by date.
            l.Cles[0] = colonne == "SMSType" ? modele[i] : colonne == "Destinataire" ? premiere : colonne == "Etat" ? etat[i] : int32_t(l.Cout * 100);
            l.Cles[1] = date, l.Cles[2] = classe[i], l.Cles[3] = eleve[i];
        }
    }
}

// To be called after each change of Lignes, of the level or of the sort keys. Only Visibles is
// reordered; Lignes keeps its first order, which the group rows and the date key rely on.
void CompterVisibles() {
    EtatEcranSMS& e = etatSMS;
    e.Visibles = IndicesVisiblesEnvois(e.Lignes);
    // The grouped displays skip this sort, as it would part the SMS from their group rows. Being
    // stable, it leaves SMS with equal keys in the first order.
    if (NiveauAffichageSMS == 0)
        std::stable_sort(e.Visibles.begin(), e.Visibles.end(), [&e](size_t a, size_t b) {
            const LigneSMSEnvoye &x = e.Lignes[a], &y = e.Lignes[b];
            return std::lexicographical_compare(std::begin(x.Cles), std::end(x.Cles), std::begin(y.Cles), std::end(y.Cles));
        });
}

void BoutonSupprimerSelonSelection() {
    if (TFicheSMSEnvoyes* f = FicheSMS()) f->BtnSupprimerSMS->setEnabled(!etatSMS.Selection.empty());
}

// Copies the grid's selection into record numbers. Group rows are passed over, so selecting only
// those leaves the delete button disabled.
void TFicheSMSEnvoyes::Selection() {
    etatSMS.Selection.clear();
    for (int rangee : RangeesSelectionneesEnvois(ListeSMS))
        if (const LigneSMSEnvoye* l = LigneDe(rangee); l && l->Niveau == kNiveauSMS) etatSMS.Selection.insert(l->SMS);
    BoutonSupprimerSelonSelection();
}

// With gauche at 0 or more, the text starts from that abscissa instead of the cell's own edge but
// is still clipped to the cell, so neighbouring cells can each draw their part of one long text.
void DessinerCellule(TVyxCustomList* liste, vcl::TRect& r, vcl::TColor fond, vcl::TColor encre, bool gras, const std::string& t,
                     int gauche = -1) {
    if (gauche < 0) return DessinerCelluleEnvois(liste, r, fond, encre, gras, t);
    auto& c = liste->Canvas();
    c.Brush.Color = fond;
    c.FillRect(r);
    c.Font.SetColor(encre);
    c.Font.SetStyle(gras ? vcl::fsBold : 0);
    c.TextOutClipped(r, gauche + 2, r.Top + (r.Bottom - r.Top - c.TextHeight(t)) / 2, t);
}

// What a row shows in a column (by its place among the columns), the month row's label aside.
std::string TexteCelluleSMS(const LigneSMSEnvoye& l, int colonne) {
    // Places follow kColonnesSMS. The count is written on group rows only, an SMS counting for 1.
    switch (colonne) {
    case 0: return l.Niveau == kNiveauSMS ? DateEnTexteCourt(l.Date) + " " + FormaterDateHeure("hh:nn:ss", l.Date) : TexteMoisAnnee(l.Date);
    case 1: return l.Classe;
    case 2: return SansEspacesDevant(l.Destinataire);
    case 3: return l.Modele;
    case 4: return l.Destination;
    case 5: return l.Etat;
    case 6: return l.Niveau < kNiveauSMS ? std::to_string(l.Nombre) : std::string();
    default: return TexteCoutSMS(l.Cout);
    }
}

// The drawing function of one column. It looks the form and the row up at each call, so a repaint
// after the list has been rebuilt uses the current rows.
TDessinColonne CelluleSMS(int colonne) {
    return [colonne](TVyxCustomList* liste, int, int row, vcl::TRect& r, TListVyxDrawState etat) {
        TFicheSMSEnvoyes* f = FicheSMS();
        const LigneSMSEnvoye* l = f ? f->LigneDe(row) : nullptr;
        // A grid row without data is painted blank.
        if (!l) return DessinerCellule(liste, r, vcl::clWhite, vcl::clBlack, false, "");
        const bool choisie = etat & gdSelected;
        vcl::TColor fond, encre;
        CouleursLigneEnvois(l->Niveau, kNiveauSMS, choisie, fond, encre);
        const bool gras = l->Niveau < kNiveauSMS;
        if (l->Niveau == kNiveauMoisSMS && colonne <= 2) {
            // the month's label runs from the first column over the next two
            const vcl::TRect premiere = liste->CalculerRectangleCellule(0, row);
            // Each of the three cells draws the whole label from the first column's left edge and
            // keeps the slice inside its own rectangle; side by side they read as one text.
            return DessinerCellule(liste, r, fond, encre, true, TexteCumulMois(l->Date), premiere.Left);
        }
        // Not on a selected row, which keeps the selection's text colour.
        if (colonne == 5 && l->Erreur && !choisie) encre = vcl::clRed;
        DessinerCellule(liste, r, fond, encre, gras, TexteCelluleSMS(*l, colonne));
    };
}

void AppliquerNiveau(int niveau);

// Builds the controls, the columns and the handlers, but loads no SMS: AfficherSMSEnvoyes does
// that once the page is marked as displayed.
TFicheSMSEnvoyes::TFicheSMSEnvoyes() : TForm(nullptr) {
    setObjectName("FicheSMSEnvoyes");
    setWindowTitle(win::ToQString(TraduireCle("EcnSMSEnvoyesSupervision")));
    PanelSMSEnvoyes = vcl::Child<QWidget>(this, "PanelSMSEnvoyes");
    auto* v = new QVBoxLayout(PanelSMSEnvoyes);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    PanelHaut = vcl::Child<QWidget>(PanelSMSEnvoyes, "PanelHaut");
    v->addWidget(PanelHaut);
    QHBoxLayout* h = PoserBandeauEnvois(PanelHaut);
    PanelTitre = vcl::Child<QLabel>(PanelHaut, "PanelTitre");
    MettreEnGras(PanelTitre);
    h->addWidget(PanelTitre);
    PanelDates = CreerPanneauDatesEnvois(PanelHaut, h);
    for (int n = 0; n < 5; ++n) {
        const std::string chiffre = std::to_string(n);
        BtnStatNiv[n] = CreerBoutonNiveauEnvois(PanelHaut, "BtnStatNiv" + chiffre, n, TraduireCle(("EcnSmsEnvoyesHintBtnStatNiv" + chiffre).c_str()),
                                                AppliquerNiveauSMS);
        h->addWidget(BtnStatNiv[n]);
    }
    BtnMAJEtatSMS = vcl::Child<QPushButton>(PanelHaut, "BtnMAJEtatSMS");
    h->addWidget(BtnMAJEtatSMS);
    BtnSupprimerSMS = vcl::Child<QPushButton>(PanelHaut, "BtnSupprimerSMS");
    h->addWidget(BtnSupprimerSMS);
    LabelMAJ = vcl::Child<QLabel>(PanelHaut, "LabelMAJ");
    h->addWidget(LabelMAJ, 1);
    PanelTotal = vcl::Child<QWidget>(PanelHaut, "PanelTotal");
    PanelTotal->setAutoFillBackground(true);
    {
        QPalette p = PanelTotal->palette();
        p.setColor(QPalette::Window, QColor(192, 220, 192));
        p.setColor(QPalette::WindowText, Qt::black);
        PanelTotal->setPalette(p);
    }
    auto* t = new QHBoxLayout(PanelTotal);
    t->setContentsMargins(4, 0, 4, 0);
    LabelCoutTotal = vcl::Child<QLabel>(PanelTotal, "LabelCoutTotal");
    t->addWidget(LabelCoutTotal);
    h->addWidget(PanelTotal);
    PanelListeSMS = vcl::Child<QWidget>(PanelSMSEnvoyes, "PanelListeSMS");
    v->addWidget(PanelListeSMS, 1);
    auto* lv = new QVBoxLayout(PanelListeSMS);
    lv->setContentsMargins(0, 0, 0, 0);
    ListeSMS = vcl::Child<TVyxSortedStringList>(PanelListeSMS, "ListeSMS");
    lv->addWidget(ListeSMS);

    // FormCreate
    etatSMS.Selection.clear();
    // The total, like the cost column below, is for administrators only.
    PanelTotal->setVisible(AdministrationEcrans.EstAdministrateur());
    BtnSupprimerSMS->setText(win::ToQString(TraduireCle("EcnSMSEnvoyesSupprimerSMS")));
    BtnMAJEtatSMS->setText(win::ToQString(TraduireCle("EcnSMSEnvoyesMAJEtatSMS")));
    auto* l = ListeSMS;
    PreparerListeEnvois(
        l, [this](int rangee) { return LigneDe(rangee) != nullptr; }, [this] { Selection(); }, SupprimerSMSSelectionnes, DeplierLigneSMS);
    l->SupprimerColonnes();
    // Same order and same number as kColonnesSMS and the widths below.
    static constexpr const char* kTitres[] = {"EcnSMSEnvoyesColonneDate", "EcnSMSEnvoyesColonneClasse", "EcnSMSEnvoyesColonneEleve",
                                              "EcnSMSEnvoyesColonneSMSType", "EcnSMSEnvoyesColonneDestinataire", "EcnSMSEnvoyesColonneEtat",
                                              "EcnSMSEnvoyesColonneNb", "EcnSMSEnvoyesColonneCout"};
    static constexpr int kLargeurs[] = {130, 100, 150, 200, 200, 110, 40, 70};
    const int colonnes = AdministrationEcrans.EstAdministrateur() ? 8 : 7;
    for (int c = 0; c < colonnes; ++c) l->AjouterColonne(kColonnesSMS[c], kLargeurs[c], TitreColonneEnvois(kTitres[c]), nullptr, CelluleSMS(c), nullptr, "");
    l->Liste->SetFixedCols(0);
    // New keys first, then the order of the rows. The selection is emptied because the same grid
    // rows now show other SMS, and Selection() brings the record numbers and the button into line.
    l->SurTrierColonnes = [this](vcl::TObject*, TypeTrisChanges) {
        TriColonneSMS = ListeSMS->LireColonneTri(1);
        CalculerClesTriListeSMS(TriColonneSMS);
        CompterVisibles();
        ListeSMS->ViderSelection();
        Selection();
        ListeSMS->Invalidate();
    };
    // The hint names the class and recipient of the SMS when exactly one is selected, and is empty
    // otherwise.
    l->SurAccederInfoFantome = [](vcl::TObject*, int, int) {
        if (etatSMS.Selection.size() != 1) return std::string();
        for (const LigneSMSEnvoye& li : etatSMS.Lignes)
            if (li.Niveau == kNiveauSMS && li.SMS == *etatSMS.Selection.begin()) return li.Classe + " " + SansEspacesDevant(li.Destinataire);
        return std::string();
    };
    // Only an SMS row may be deleted; a group row is refused.
    l->SurRequeteSuppression = [this](vcl::TObject*, TListCoord c) {
        const LigneSMSEnvoye* li = LigneDe(c.Y);
        return li && li->Niveau == kNiveauSMS && li->Nombre == 1;
    };
    // the full text of a cell too narrow for it, in the columns of names, templates, numbers and states
    l->Liste->ShowHint = true;
    l->Liste->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState etat, int x, int y) {
        AfficherInfoFantomeListeTriee(ListeSMS, etat, x, y, [this](int colonne, int ligne, std::string& nom) {
            nom = ListeSMS->LireNomColonneAffichee(colonne);
            // ligne counts the data rows from 1: with one fixed row, ligne 1 is grid row 1.
            const LigneSMSEnvoye* li = LigneDe(ligne + ListeSMS->Liste->FixedRows() - 1);
            const auto place = std::find(std::begin(kColonnesSMS), std::end(kColonnesSMS), nom) - std::begin(kColonnesSMS);
            const bool bulle = nom == "Classe" || nom == "Eleve" || nom == "SMSType" || nom == "Destinataire" || nom == "Etat";
            std::string t;
            // The month row shows its full label over any of the three columns it spans, where
            // TexteCelluleSMS would give each cell its own text.
            if (li && bulle) t = li->Niveau == kNiveauMoisSMS && place <= 2 ? TexteCumulMois(li->Date) : TexteCelluleSMS(*li, int(place));
            ListeSMS->Liste->SetHint(t);
        });
    };
    l->DefinirColonneTri(1, TriColonneSMS);
    QObject::connect(BtnSupprimerSMS, &QPushButton::clicked, this, [] { SupprimerSMSSelectionnes(); });
    QObject::connect(BtnMAJEtatSMS, &QPushButton::clicked, this, [] { MettreAJourEtatSMS(); });
}

// Sets the level, held between 0 and 4, and brings the grid into line. The order counts:
// PoserNiveauEnvois and the keys come before CompterVisibles, which uses them, and the number of
// grid rows is taken from its result.
void AppliquerNiveau(int niveau) {
    NiveauAffichageSMS = std::clamp(niveau, 0, 4);
    PoserNiveauEnvois(etatSMS.Lignes, NiveauAffichageSMS, [](const LigneSMSEnvoye& l) { return l.Niveau == kNiveauSMS; });
    if (NiveauAffichageSMS == 0) CalculerClesTriListeSMS(TriColonneSMS);
    CompterVisibles();
    TFicheSMSEnvoyes* f = FicheSMS();
    if (!f) return;
    // Sorting by column exists only in the flat list, and the count column only in the grouped
    // ones, where a row can stand for several SMS.
    f->ListeSMS->SetNombreTris(NiveauAffichageSMS == 0 ? 1 : 0);
    if (NiveauAffichageSMS == 0) f->ListeSMS->DefinirColonneTri(1, TriColonneSMS);
    f->ListeSMS->AfficherColonneNommee("Nb", NiveauAffichageSMS != 0);
    for (int n = 0; n < 5; ++n) f->BtnStatNiv[n]->SetDown(n == NiveauAffichageSMS);
    f->ListeSMS->DefinirNombreLignes(int(etatSMS.Visibles.size()), 2, 0);
    f->ListeSMS->ViderSelection();
    f->Selection();
    f->ListeSMS->Invalidate();
}

} // namespace

// The full refresh: table, title, total, date of the last state update, then the level and the
// layout. DisposerSMSEnvoyes comes last because the width depends on the columns shown and the
// number of visible rows.
void ActualiserSMSEnvoyes() {
    TFicheSMSEnvoyes* f = FicheSMS();
    if (!f) return;
    ConstruireListeSMS();
    f->PanelTitre->setText(win::ToQString(TraduireCle("EcnSMSEnvoyesTitre") + " " + std::to_string(etatSMS.NombreSMS)));
    f->LabelCoutTotal->setText(win::ToQString(TexteCoutSMS(etatSMS.CoutTotal)));
    const double maj = AdministrationEcrans.DateDerniereMAJSMS();
    f->LabelMAJ->setText(win::ToQString(TraduireCle("EcnSMSEnvoyesDateDerniereMAJ") + " " + (maj > 0 ? DateEnTexteCourt(maj) : std::string())));
    f->LabelMAJ->setVisible(maj > 0);
    AppliquerNiveau(NiveauAffichageSMS);
    DisposerSMSEnvoyes();
}

// Does nothing if the page is already shown. Otherwise a new form replaces the previous one, and
// the flag is set before ActualiserSMSEnvoyes, which would return at once without it.
void AfficherSMSEnvoyes(QWidget* hote) {
    if (smsEnvoyesAffiches) return;
    etatSMS = EtatEcranSMS{};
    LibererFicheEnvois(ficheSMSEnvoyes);
    ficheSMSEnvoyes = new TFicheSMSEnvoyes();
    smsEnvoyesAffiches = true;
    TFicheSMSEnvoyes* f = ficheSMSEnvoyes.data();
    PoserPageEnvois(f->PanelSMSEnvoyes, hote, f->PanelDates, ActualiserSMSEnvoyes);
    ActualiserSMSEnvoyes();
}

// Gives the page back and empties the rows and the selection; the level and the sort column are
// kept for the next display.
void MasquerSMSEnvoyes() {
    if (!smsEnvoyesAffiches) return;
    RetirerPanelPeriodeAbsence();
    etatSMS = EtatEcranSMS{};
    if (TFicheSMSEnvoyes* f = ficheSMSEnvoyes.data()) RendrePageEnvois(f->PanelSMSEnvoyes, f);
    smsEnvoyesAffiches = false;
}

void DisposerSMSEnvoyes() {
    TFicheSMSEnvoyes* f = FicheSMS();
    if (!f) return;
    // the list as wide as its columns, the scroll bar's width when the rows do not fit
    TVyxStringList* l = f->ListeSMS->Liste;
    // Each displayed column counts for its width plus 1, on top of 5. At the initial widths, the
    // flat list without the cost gives 5 + 890 + 6 = 901. A column not created, as the cost for a
    // non-administrator, is passed over.
    int largeur = 5;
    for (const char* nom : kColonnesSMS)
        if (f->ListeSMS->LireNumeroColonne(nom) >= 0 && f->ListeSMS->EstColonneNommeeAffichee(nom))
            largeur += f->ListeSMS->LireLargeurColonneNommee(nom) + 1;
    // Rows are taken at 20 pixels, with one more row when a sort is active: 30 SMS in the flat
    // list make 31 rows, and the scroll bar's width is added below 620 pixels of height.
    const int rangees = int(etatSMS.Visibles.size()) + f->ListeSMS->NombreTris();
    if (l->height() < rangees * (19 + 1)) largeur += QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    f->PanelListeSMS->setMaximumWidth(std::min(largeur, std::max(f->PanelSMSEnvoyes->width(), largeur)));
}

int32_t NombreLignesVisiblesSMS() { return int32_t(etatSMS.Visibles.size()); }

// Asks the service for the states of the SMS that ListerSMSAMettreAJour puts in the table,
// whatever the period or the selection on screen. Without an establishment number it stops at a
// message, before any exchange.
void MettreAJourEtatSMS() {
    if (AdministrationEcrans.NumeroEtablissement().empty()) {
        AfficherMessage(true, TraduireCle("EcnAffGrilleAbsRetEleveNoEtablissementManquant"), "", gmSimple, mbOK);
        return;
    }
    const TypeEnteteSMS entete = EnteteSMSCourante();
    TTableauSMS tableau(kTailleTableauSMS);
    uint32_t nombre = 0;
    ListerSMSAMettreAJour(nombre, tableau);
    bool ok = false;
    {
        TPatienceInterruption attente(nullptr, TraduireCle("EcnSMSEnvoyesMAJEnCours"));
        ok = MettreAJourSMS(entete, nombre, tableau, &attente);
        attente.Hide();
    }
    // a failed exchange stores nothing and leaves the date as it was
    if (!ok) return;
    {
        // The results and the date are written under the same crochet, released at the end of this
        // block, before the list is read again.
        TCrochetTable crochet;
        EnregistrerResultatsSMS(nombre, tableau);
        AdministrationEcrans.ModifierDateDerniereMAJSMS(Maintenant());
    }
    ActualiserSMSEnvoyes();
    AfficherMessage(true, TraduireCle("EcnSMSEnvoyesMiseAJourEffectuee"), "", gmInformation, mbOK);
}

const std::vector<LigneSMSEnvoye>& LignesSMSEnvoyes() { return etatSMS.Lignes; }

// The rows in displayed order. The pointers go into etatSMS.Lignes and hold only until the next
// refresh or the closing of the page.
std::vector<const LigneSMSEnvoye*> LignesVisiblesSMS() {
    std::vector<const LigneSMSEnvoye*> v;
    for (size_t i : etatSMS.Visibles) v.push_back(&etatSMS.Lignes[i]);
    return v;
}

int32_t NombreSMSPeriode() { return etatSMS.NombreSMS; }
double CoutSMSPeriode() { return etatSMS.CoutTotal; }
bool SMSEnvoyesAffiches() { return FicheSMS() != nullptr; }

// Gives access to the page's controls; when the page is not shown, the structure is returned as
// constructed.
ControlesSMSEnvoyes ControlesEcranSMSEnvoyes() {
    ControlesSMSEnvoyes c;
    TFicheSMSEnvoyes* f = FicheSMS();
    if (!f) return c;
    c.ListeSMS = f->ListeSMS;
    c.PanelTitre = f->PanelTitre;
    c.LabelCoutTotal = f->LabelCoutTotal;
    c.LabelMAJ = f->LabelMAJ;
    c.PanelTotal = f->PanelTotal;
    c.BtnSupprimerSMS = f->BtnSupprimerSMS;
    c.BtnMAJEtatSMS = f->BtnMAJEtatSMS;
    for (int n = 0; n < 5; ++n) c.BtnStatNiv[n] = f->BtnStatNiv[n];
    return c;
}

// Asks for confirmation, deletes, then rebuilds the list. The number of lines that picks the
// singular or plural question includes group rows, though these delete nothing.
void SupprimerSMSSelectionnes() {
    TFicheSMSEnvoyes* f = FicheSMS();
    if (!f) return;
    const int lignes = f->ListeSMS->NombreLignesSelectionnees();
    if (lignes < 1) return;
    const std::string question = TraduireCle(lignes == 1 ? "EcnSMSEnvoyesSuppressionDuSMS" : "EcnSMSEnvoyesSuppressionDesSMS");
    if (AfficherMessage(true, question, "", gmConfirmation, mbOui | mbNon) != vcl::mrYes) return;
    PatienterPendantProcedure(TraduireCle("EcnSMSEnvoyesSuppressionEnCours"), [f] {
        // only the SMS rows: a group row selected deletes nothing
        std::set<uint32_t> numeros;
        for (int rangee : RangeesSelectionneesEnvois(f->ListeSMS))
            if (const LigneSMSEnvoye* l = f->LigneDe(rangee); l && l->Niveau == kNiveauSMS) numeros.insert(l->SMS);
        bool supprime = false;
        // The call stands to the left of || so that it runs for every number; the other way round,
        // the first success would skip the following deletions.
        for (uint32_t n : numeros) supprime = SupprimerSMSEnvoye(n) || supprime;
        // The database is marked as modified only if at least one SMS was really deleted.
        if (supprime) FichierBaseDonnees.MarquerBaseModifiee();
    });
    // The form is asked for again rather than reusing f, in case the page was closed during the
    // wait.
    if (TFicheSMSEnvoyes* g = FicheSMS()) g->ListeSMS->ViderSelection();
    ActualiserSMSEnvoyes();
}

// Without the page, the level is only remembered and takes effect at the next display.
void AppliquerNiveauSMS(int niveau) {
    if (!FicheSMS()) {
        NiveauAffichageSMS = std::clamp(niveau, 0, 4);
        return;
    }
    AppliquerNiveau(niveau);
    DisposerSMSEnvoyes();
}

// Unfolds the first selected group row; the flat list has nothing to unfold. The rows below move,
// so the visible indices are recomputed and the selection is dropped rather than left on other
// rows.
void DeplierLigneSMS() {
    TFicheSMSEnvoyes* f = FicheSMS();
    if (!f || NiveauAffichageSMS == 0 || !DeplierPremiereChoisieEnvois(f->ListeSMS, etatSMS.Lignes, etatSMS.Visibles, kNiveauSMS)) return;
    CompterVisibles();
    f->ListeSMS->DefinirNombreLignes(int(etatSMS.Visibles.size()), 2, 0);
    f->ListeSMS->ViderSelection();
    f->Selection();
    f->ListeSMS->Invalidate();
}

namespace {

// A row as the list shows it, for the printout.
LigneSMSAImprimer LigneAImprimer(const LigneSMSEnvoye& l) {
    LigneSMSAImprimer r;
    r.Genre = l.Niveau;
    r.Envoi = l.Date;
    r.Classe = l.Classe;
    r.Nom = SansEspacesDevant(l.Destinataire);
    r.Type = l.Modele;
    r.Destinataire = l.Destination;
    r.Etat = l.Etat;
    r.Erreur = l.Erreur != 0;
    r.Nombre = l.Nombre;
    r.Cout = l.Cout;
    return r;
}

// The print command while the page is shown: its printout on the list as it stands.
bool LancerImpressionSMSEnvoyes(bool requeteSeule) {
    // With requeteSeule, only tells whether this page can answer the print command, and opens
    // nothing. Otherwise the rows are copied into the request, which then does not depend on
    // etatSMS.
    TFicheSMSEnvoyes* f = FicheSMS();
    if (!f) return false;
    if (requeteSeule) return true;
    DemandeImpSMSEnvoyes d;
    d.Niveau = NiveauAffichageSMS;
    for (const LigneSMSEnvoye* l : LignesVisiblesSMS()) d.Visibles.push_back(LigneAImprimer(*l));
    // every chosen line, group rows too, in the list's order
    for (int rangee : RangeesSelectionneesEnvois(f->ListeSMS))
        if (const LigneSMSEnvoye* l = f->LigneDe(rangee)) d.Selection.push_back(LigneAImprimer(*l));
    d.CoutTotal = etatSMS.CoutTotal;
    if (FichePeriodeAbsence) FichePeriodeAbsence->RecupererLibellePeriode(d.Periode);
    return OuvrirImpSMSEnvoyes(d);
}

} // namespace

// Registers the print responder and the page's callbacks. The page is offered only if SMS are
// available and the user has the right on guardians' or teachers' mail; PeutVoirSMS then filters
// SMS by SMS.
void InitialiserEcranSMSEnvoyes() {
    RegistreCoquille().AjouterRepondeurImpression("ImpSMSEnvoyes", LancerImpressionSMSEnvoyes);
    TVueCoquille v = VueEcran([](QWidget* hote) { AfficherSMSEnvoyes(hote); }, [] { MasquerSMSEnvoyes(); }, [](int32_t) { ActualiserSMSEnvoyes(); },
                              [] { DisposerSMSEnvoyes(); });
    v.Autorisee = [] {
        return SMSOfferts() && (AdministrationEcrans.AutoriseAccesCourriersResponsables() || AdministrationEcrans.AutoriseAccesCourriersProfesseurs());
    };
    InscrirePageCommunication(kPageCommunicationSMSEnvoyes, std::move(v));
}

void FinaliserEcranSMSEnvoyes() {
    // Before the form is released, as handing the page back needs the form and its panel.
    MasquerSMSEnvoyes();
    LibererFicheEnvois(ficheSMSEnvoyes);
    etatSMS = EtatEcranSMS{};
    NiveauAffichageSMS = 0;
    TriColonneSMS = "DateEnvoi";
}

} // namespace tvl
