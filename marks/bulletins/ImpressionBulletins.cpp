// The report-card print run: the pupil list, the copies of each pupil's recipients, paper and
// e-mail, the class and blank cards, the wait window, and the one message that ends a run whose
// copies were not all printed or sent.
#include "marks/bulletins/ImpressionBulletins.h"

#include <memory>
#include <set>

#include "basefile/EnteteBase.h"
#include "basefile/OuvertureBase.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/NotesPourEcrans.h"
#include "controls/VclDialogue.h"
#include "marks/bulletins/MiseEnPageBulletin.h"
#include "objectdb/Traduction.h"
#include "platform/rtl/Exceptions.h"
#include "platform/windows/CodePages.h"
#include "platform/xml/XmlDocument.h"
#include "print/device/ApercuImpression.h"
#include "print/device/CanvasDestination.h"
#include "print/device/CourrielBulletin.h"
#include "print/device/DestinatairesBulletin.h"
#include "print/device/UtilitairesImpression.h"
#include "print/device/VyxPrinter.h"
#include "print/dialogs/PatienterImpression.h"
#include "print/options/ParamImpBulletin.h"
#include "recordstore/Stockage.h"
#include "tables/notes/DonneesBulletin.h"
#include "tables/notes/MoyennesClasses.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlResponsable.h"

namespace tvl {

uint8_t PublipostageImprimerTout = 0;
uint8_t PublipostageEnvoyerEmails = 0;
// Result of the latest run: emptied when ExecuterImpressionBulletins starts, filled along the way
// and left readable afterwards.
BilanImpressionBulletins BilanBulletins;

// Starts from the default services, so whatever the options do not cover keeps its default value.
SelectionServicesBulletin SelectionDesOptionsImpression(const std::array<uint8_t, 19>& o) {
    return SelectionDesOptionsImpression(o, DemandeImpressionBulletins{}.Services);
}

// Overwrites only the fields the 19 option bytes describe; the rest of `s` comes back unchanged.
SelectionServicesBulletin SelectionDesOptionsImpression(const std::array<uint8_t, 19>& o, SelectionServicesBulletin s) {
    // The first ten bytes go in pairs, the service then its sub-service: i = 2 reads bytes 4 and
    // 5.
    for (size_t i = 0; i < 5; ++i) {
        s.Annotations[i] = o[2 * i] != 0;
        s.AnnotationsSousServices[i] = o[2 * i + 1] != 0;
    }
    s.SansNote = o[10] != 0;
    s.SousServicesSansNote = o[11] != 0;
    s.SansDevoir = o[12] != 0;
    s.SousServicesSansDevoir = o[13] != 0;
    // This byte is stored the other way round from its neighbours: 0 means the cards print without
    // annotations.
    s.SansAnnotations = o[14] == 0;
    s.CoefficientZero = o[15] != 0;
    s.SousServicesCoefficientZero = o[16] != 0;
    s.SansAppreciation = o[17] != 0;
    s.SousServicesSansAppreciation = o[18] != 0;
    return s;
}

void LireOptionsImpressionBulletins(SelectionServicesBulletin& selection) {
    // With no base loaded there are no options to read, and the caller's selection stays as it
    // was.
    if (BaseChargee()) selection = SelectionDesOptionsImpression(Entete.ImpressionBulletins, selection);
}
CommunicationPourBulletins CommunicationBulletins;

namespace {

constexpr uint32_t kIndexNomsImpressionBulletins = 2;

// The request of the run going on (its own copy: a pupil's card with its class card attached turns
// to a class card for a while); outside a run, a pupil's card of the defaults.
DemandeImpressionBulletins& DemandeEnCours() {
    static DemandeImpressionBulletins d;
    return d;
}
const DemandeImpressionBulletins* gDemandeImpressionBulletins = nullptr;
// During a run this reads the same object that DemandeEnCours returns, so a flag switched there is
// seen here at once. Outside a run it gives a request of defaults.
const DemandeImpressionBulletins& Demande() {
    static const DemandeImpressionBulletins aucune;
    return gDemandeImpressionBulletins ? *gDemandeImpressionBulletins : aucune;
}

// The engine's own report-card data; the screen's is put back at the end of every run.
TDonneesBulletin& DonneesMoteur() {
    // One object serves the whole engine, but its selection is rewritten at each call from the
    // current request and the print parameters. A change made directly to Selection is therefore
    // lost at the next call.
    static TDonneesBulletin d;
    d.Selection = Demande().Services;
    d.Selection.ServicesSansNote = ParamImpBulletin.ServicesSansNote != 0;
    return d;
}

// Tells whether a document is open, which lets FermerDocumentBulletins be called twice without
// closing twice.
bool gDocumentOuvert = false;
bool gPremierePage = true;

// Capped at 3 because the result is used as an index into the page layout parameters.
uint8_t Mep() { return std::min<uint8_t>(MiseEnPageCourante, 3); }
bool SurImprimante() { return DestinationDessin().SurImprimante(); }
bool ModeCourriel() { return DestinationDessin().SurEmail(); }
// The wait window may not exist, in which case the run counts as not interrupted.
bool Interrompue() { return PatienterImp && PatienterImp->Interrompu; }

// Frees the engine's report-card data on every path, unless the report-card screens launched the
// run.
class GardeDonneesMoteur {
public:
    explicit GardeDonneesMoteur(bool garder) : garder_(garder) {}
    ~GardeDonneesMoteur() {
        // Runs on normal exit, early return and exception alike; with garder_ set the data stays
        // for the screens that launched the run.
        if (!garder_) LibererBulletin(DonneesMoteur());
    }
    GardeDonneesMoteur(const GardeDonneesMoteur&) = delete;
    GardeDonneesMoteur& operator=(const GardeDonneesMoteur&) = delete;

private:
    bool garder_;
};

std::string NomEleveImpressionBulletins(uint32_t eleve) {
    // An unreadable record gives "?" so that an omission can still be listed.
    if (!LireEnregistrement<Eleve>(eleve)) return "?";
    std::string nom;
    FormaterNomEleve(eleve, 3, nom);
    return nom;
}
std::string NomClasseImpressionBulletins(uint32_t classe) {
    const auto c = LireEnregistrement<Classe>(classe);
    return c ? c->Nom.Texte() : "?";
}

void NoterOmise(const std::string& qui, const std::string& motif) {
    // An empty reason is replaced by a general one, so no line of the final message ends without
    // an explanation.
    BilanBulletins.CopiesOmises.push_back(qui + " : " + (motif.empty() ? TraduireCle("TvlPrBulMotifSansLigne") : motif));
}
void NoterCourrielOmis(const std::string& qui, const std::string& motif) {
    BilanBulletins.CourrielsOmis.push_back(qui + " : " + (motif.empty() ? TraduireCle("TvlPrBulMotifSansLigne") : motif));
}

// A new page before every copy but the first of the document.
void PageSuivante() {
    // The first page was already counted when the document opened, so three copies of one page
    // give 1 + 1 + 1 = 3.
    if (!gPremierePage) {
        FinDePage(false);
        ++BilanBulletins.Pages;
    }
    gPremierePage = false;
}

// One copy on a page of its own; a copy that cannot be printed starts no page.
CopieBulletin Copie(uint8_t genre, bool classe, bool vierge) {
    ChargerMetriquesBulletin();
    // Tests the copy before any page is turned. A refusal goes back with its reason and leaves no
    // blank page behind.
    const CopieBulletin possible = CopieBulletinPossible(DonneesMoteur(), genre, classe, vierge);
    if (!possible.Faite) return possible;
    PageSuivante();
    // laid out once: the check above left the copy ready to draw
    const CopieBulletin copie = DessinerCopiePreparee();
    // PageSuivante has accounted for the copy's first page, so a copy of three pages adds only
    // two.
    if (copie.Faite) BilanBulletins.Pages += copie.Pages - 1;
    return copie;
}

struct LigneListe {
    uint32_t Eleve, Classe, Groupe;
};

// The recipients' table holds positions in the name index, not record numbers; this turns one into
// a record number, or 0 without a table.
uint32_t RecordA(TTableStockage* t, uint32_t position) { return t ? StockageRecordALaPosition(t, position, kIndexNomsImpressionBulletins) : 0; }

// The rows to print, each pupil once per class, in class then name order (name order with the
// docked pupil panel).
std::vector<LigneListe> ConstruireListe() {
    const SelectionBulletinsImpression& s = Demande().Selection;
    std::vector<LigneListe> sortie;
    double debutAnnee = PremiereDateAnneeRelations();
    // the memberships over the period shown (the whole year when it has no dates)
    double debut = AffichagePeriodes.Selection.DateDebut, fin = AffichagePeriodes.Selection.DateFin;
    // A missing start date or an end before the start makes the period unusable, so the dates are
    // asked for instead.
    if (debut <= 0 || fin < debut) DatesPeriodeImprimee(debut, fin);
    // A request for one pupil ignores the selection altogether. The class is looked up from the
    // year's first date to 364 days later, that is 365 days with both ends.
    if (const uint32_t eleve = Demande().Eleve) {
        sortie.push_back({eleve, LireClasseEleveEntreDates(eleve, debutAnnee, debutAnnee + 364), 0});
        return sortie;
    }
    // The pupils chosen in the panel are taken in the order given, and the set drops repeats
    // without disturbing that order.
    if (s.GenreRessource == kRessourceEleves && s.PanneauEleves) {
        std::set<uint32_t> vus;
        for (uint32_t e : s.Eleves)
            if (vus.insert(e).second) sortie.push_back({e, LireClasseEleveEntreDates(e, debutAnnee, debutAnnee + 364), 0});
        return sortie;
    }
    CreerTableEleves();
    // Groups have their own filling; every other kind of resource goes through the classes.
    if (s.GenreRessource == kRessourceGroupes) RemplirElevesGroupes(s.Eleves, s.Groupes, Demande().ChoixEleves, debut, fin);
    else RemplirElevesClasses(s.Eleves, s.Classes, Demande().ChoixEleves, debut, fin);
    TTableStockage* t = TableElevesDestinataires();
    // The key is the pair of pupil and class: a pupil found in two classes gives two rows, one
    // found twice in the same class gives one.
    std::set<std::pair<uint32_t, uint32_t>> vus;
    if (t) {
        // The index chosen here decides the print order, since the rows are copied as the walk
        // meets them.
        const uint32_t index = s.PanneauEleves ? kIndexEleveClasse : kIndexClasseEleve;
        for (bool ok = StockageAllerAuPremier(t, index); ok; ok = StockageAllerAuSuivant(t, index)) {
            const LigneDestinataire& l = EnregistrementCourant<LigneDestinataire>(t);
            const uint32_t eleve = RecordA(UniteEleves().Table(), l.Eleve);
            const uint32_t classe = RecordA(UniteClasses().Table(), l.Classe);
            // a pupil reached through two groups of the same class is printed once
            if (eleve && vus.insert({eleve, classe}).second) sortie.push_back({eleve, classe, l.Groupe});
        }
    }
    // The rows have been copied into `sortie`, so the work table can go before the printing
    // starts.
    LibererTableEleves();
    return sortie;
}

// The potential recipients over the list: guardians flagged as recipients, and the pupils'
// internship contacts.
void CompterPotentiels(const std::vector<LigneListe>& liste, bool& responsables, bool& maitres, bool& responsablesSansCourriel,
                       bool& maitresSansCourriel) {
    // All four answers start false, so an empty list reports no recipient at all.
    responsables = maitres = responsablesSansCourriel = maitresSansCourriel = false;
    for (const LigneListe& l : liste) {
        const auto eleve = LireEnregistrement<Eleve>(l.Eleve);
        if (!eleve) continue;
        // A pupil without a family record has no guardians to count, but the internship contact is
        // still looked at below.
        if (const auto famille = LireEnregistrement<Responsables>(eleve->Responsables)) {
            const Responsables& r = *famille;
            for (int i = 0; i < 2; ++i) {
                if (!ResponsableDestinataireBulletin(r, i)) continue;
                responsables = true;
                // One guardian who cannot be reached by e-mail is enough to set this flag, which
                // tells the run that a paper document will be needed.
                if (!JoignableParCourriel(r.R[i].AutorisationEmail != 0, r.R[i].Email.Texte())) responsablesSansCourriel = true;
            }
        }
        bool consentement = false;
        std::string courriel;
        if (ContactEleve(l.Eleve, consentement, courriel)) {
            maitres = true;
            if (!JoignableParCourriel(consentement, courriel)) maitresSansCourriel = true;
        }
    }
}

void MessageImpressionBulletins(const std::string& texte, const std::string& titre = std::string()) {
    // Messages are shown at once and also gathered in the result, one under the other, so the
    // caller can read them after the run.
    BilanBulletins.Message += (BilanBulletins.Message.empty() ? "" : "\r\n") + texte;
    AfficherMessage(true, texte, titre, 0, 0);
}

// Tells, once, which copies were not printed and which mails not sent, and why.
void AnnoncerOmissions() {
    // Printed copies and mails have separate lists, so a run can end with two messages, or with
    // none when both lists are empty.
    const std::pair<const std::vector<std::string>*, const char*> listes[] = {
        {&BilanBulletins.CopiesOmises, "TvlPrBulCopiesNonImprimees"}, {&BilanBulletins.CourrielsOmis, "TvlPrBulCourrielsNonEnvoyes"}};
    for (const auto& [omis, cle] : listes) {
        if (omis->empty()) continue;
        std::string texte = TraduireCle(cle);
        for (const std::string& l : *omis) texte += "\r\n- " + l;
        MessageImpressionBulletins(texte);
    }
}


} // namespace

// True when the recipients asked for cannot exist in the list. With 6 and no guardian, or 8 and no
// internship contact, it is true. With neither found, 10 gives true since its lowest bit is clear,
// while 9 gives false.
bool AucunDestinatairePotentiel(bool responsablesTrouves, bool maitresTrouves, uint8_t destinataires) {
    return (!responsablesTrouves && destinataires == 6) || (!maitresTrouves && destinataires == 8) ||
           (!responsablesTrouves && !maitresTrouves && !(destinataires & 1));
}

void OuvrirDocumentBulletins() {
    // The orientation is set before the document opens, from the page layout in use.
    DefinirOrientationPortrait(ParamImpBulletin.Portrait[Mep()] != 0);
    OuvrirApercu();
    gDocumentOuvert = true;
    gPremierePage = true;
    BilanBulletins.DocumentOuvert = true;
    // The page just opened counts at once; PageSuivante adds the following ones.
    BilanBulletins.Pages = 1;
    // The metrics must be loaded first, as the font height is derived from them on the next line.
    ChargerMetriquesBulletin();
    DefinirHauteurPolice(MetriquesCourantes().S / 32);
}

void FermerDocumentBulletins() {
    // Does nothing without an open document, so the exception paths may call it whatever state the
    // run is in.
    if (!gDocumentOuvert) return;
    // Cleared before the closing work, so a failure there does not lead to a second closing.
    gDocumentOuvert = false;
    if (!SurImprimante()) {
        // Off the printer, the last page is the one left on view, hence no next page to go to.
        if (FichePrevoir) FichePrevoir->BtnSuivant->SetEnabled(false);
        AfficherDernierApercu();
    }
    TerminerDocument(true);
}

bool ImprimerBulletinDestinataire(TDonneesBulletin& donnees, uint8_t genre) {
    // Whether this draws a pupil's, a class or a blank card depends on the current request, which
    // the pupils' run switches while it prints an attached class card.
    return DessinerCopieBulletin(donnees, genre, Demande().Classe, Demande().Vierge).Faite;
}

TDonneesBulletin& DonneesImpressionBulletins() { return DonneesMoteur(); }

namespace {

// The class runs: the general card of each selected class, or its blank card.
void ImprimerCartesClasses(bool vierge) {
    GardeDonneesMoteur garde(true);
    TPositionSauvee pc(UniteClasses().Table());
    OuvrirDocumentBulletins();
    try {
        for (uint32_t classe : Demande().Selection.Classes) {
            // the wait window's button stops the run and says so; a closed preview just ends it
            if (Interrompue()) {
                BilanBulletins.Interrompue = true;
                break;
            }
            if (!ContinuerApercu) break;
            const bool pret =
                PreparerBulletinClasse(DonneesMoteur(), ContexteCalculAffiche(), classe, true, vierge);
            // A blank card is accepted without services, whereas an ordinary class card with none
            // is noted as omitted and the run goes on to the next class.
            if (!pret || (!vierge && DonneesMoteur().Services.empty())) {
                NoterOmise(NomClasseImpressionBulletins(classe), DonneesMoteur().Motif);
                continue;
            }
            const CopieBulletin copie = Copie(0, true, vierge);
            if (copie.Faite) ++BilanBulletins.CopiesImprimees;
            else NoterOmise(NomClasseImpressionBulletins(classe), copie.Motif);
            // Freed after each class, so only one class's data is held at a time.
            LibererBulletin(DonneesMoteur());
        }
    } catch (...) {
        // The document is closed before the error goes on to the caller.
        FermerDocumentBulletins();
        throw;
    }
    FermerDocumentBulletins();
}

void ImprimerBulletinsClasses() {
    // Without the right to class cards the run prints nothing.
    if (AdministrationEcrans.AutoriseAccesBulletinClasse()) ImprimerCartesClasses(false);
}

void ImprimerBulletinsVierges() {
    ImprimerCartesClasses(true);
}

void ImprimerBulletinsEleves() {
    // The list and its recipients are worked out before anything is opened, so a run without
    // recipients ends with a message only, with no document and no connection.
    const std::vector<LigneListe> liste = ConstruireListe();
    bool resp = false, maitres = false, respSans = false, maitresSans = false;
    CompterPotentiels(liste, resp, maitres, respSans, maitresSans);
    const uint8_t dest = ParamImpBulletin.Destinataires;
    if (AucunDestinatairePotentiel(resp, maitres, dest)) {
        MessageImpressionBulletins(TraduireCle("TvlPrBulAucunDestinatairesBulletinsPotentiels"));
        return;
    }
    const bool courriel = ModeCourriel();
    // Only an e-mail run connects. A failure returns before the disconnecting object below exists,
    // so there is nothing to undo.
    if (courriel && !CommunicationBulletins.Connecter()) {
        MessageImpressionBulletins(TraduireCle("EcnCtrlsParametresInternetInvalides"));
        return;
    }
    // Disconnects however the run ends, exception included, and does nothing for a run without
    // e-mail.
    struct Deconnexion {
        bool actif;
        ~Deconnexion() {
            if (actif) CommunicationBulletins.Deconnecter();
        }
    } deconnexion{courriel};
    const uint8_t imprimerTout = Demande().PublipostageImprimerTout, envoyerEmails = Demande().PublipostageEnvoyerEmails;
    // Decides whether a paper document is opened at the start. In an e-mail run with recipients 2,
    // where every guardian can be reached and printing everything is not asked, it is false. One
    // guardian without e-mail makes it true.
    const bool papierPossible = imprimerTout || !courriel || (dest & 1) || (respSans && (dest & 2)) ||
                                (maitresSans && (dest & 8));
    GardeDonneesMoteur garde(Demande().Selection.EcranBulletinsAppelant);
    TPositionSauvee pe(UniteEleves().Table()), pc(UniteClasses().Table());
    std::unique_ptr<TPositionSauvee> pr;
    if (UniteResponsables().Table()) pr = std::make_unique<TPositionSauvee>(UniteResponsables().Table());
    // each (class, period, service) figure computed once for the run, not once per card
    GardeFiguresClasses figures;
    if (papierPossible) OuvrirDocumentBulletins();
    // The class card is attached only if the option is set and the user may see class cards.
    const bool joindre = ParamImpBulletin.JoindreBulletinClasse != 0 && AdministrationEcrans.AutoriseAccesBulletinClasse();
    const bool releve = ParamImpBulletin.ReleveAvecBulletin != 0;
    // Set when the last copy's transcript has already closed the document, so the end of the run
    // does not close it again.
    bool documentFerme = false;
    bool arret = false;
    try {
        for (size_t r = 0; r < liste.size(); ++r) {
            // the wait window's button stops the run and says so; a closed preview just ends it
            if (Interrompue()) {
                BilanBulletins.Interrompue = true;
                break;
            }
            if (!ContinuerApercu) break;
            // A failed mail stops the run here, once the current pupil's copies have been handled
            // and the data freed.
            if (arret) break;
            const LigneListe& ligne = liste[r];
            // The pupil and class tables are moved to this row's records before the recipients are
            // built.
            StockageAllerAuRecord(UniteEleves().Table(), ligne.Eleve);
            StockageAllerAuRecord(UniteClasses().Table(), ligne.Classe);
            ConstruireDestinatairesEleve(ligne.Eleve, dest & 2, dest & 8, dest & 1);
            TTableStockage* td = TableDestinataires();
            // The recipients are copied out first, so the loop over the copies does not depend on
            // the table's current record, which later calls could move.
            std::vector<DestinataireDocument> copies;
            if (td)
                for (bool ok = StockageAllerAuPremier(td, 1); ok; ok = StockageAllerAuSuivant(td, 1))
                    copies.push_back(EnregistrementCourant<DestinataireDocument>(td));
            const std::string nom = NomEleveImpressionBulletins(ligne.Eleve);
            // Kept per pupil: with three recipients and no data, the omission is noted once for
            // paper and once for e-mail, not three times.
            bool omisPapier = false, omisCourriel = false;
            for (size_t c = 0; c < copies.size(); ++c) {
                const DestinataireDocument& dd = copies[c];
                const bool parCourriel = JoignableParCourriel(dd.ParCourriel != 0, dd.Courriel.Texte());
                // The card is prepared again for every copy. A card without a single service is
                // treated like a failed preparation.
                if (!PreparerBulletinEleve(DonneesMoteur(), ligne.Eleve, ligne.Classe, true) || DonneesMoteur().Services.empty()) {
                    // one line per pupil and way, not one per recipient
                    const bool papier = imprimerTout || !courriel || !parCourriel;
                    const bool envoi = courriel && parCourriel && (envoyerEmails || !imprimerTout);
                    if (papier && !omisPapier) NoterOmise(nom, DonneesMoteur().Motif);
                    if (envoi && !omisCourriel) NoterCourrielOmis(nom, DonneesMoteur().Motif);
                    omisPapier |= papier;
                    omisCourriel |= envoi;
                    continue;
                }
                // True on the last copy of the last pupil, after which no new document is needed.
                const bool derniere = r + 1 == liste.size() && c + 1 == copies.size();
                // Paper serves every run that is not by e-mail and every recipient who cannot be
                // reached by e-mail. Printing everything adds paper for the others too, and they
                // then get a mail as well only if sending is also asked.
                if (imprimerTout || !courriel || !parCourriel) {
                    // The document may not be open yet, when the estimate made before the loop saw
                    // no need for paper.
                    if (!gDocumentOuvert) OuvrirDocumentBulletins();
                    const CopieBulletin copie = Copie(dd.Genre, false, false);
                    if (copie.Faite) {
                        ++BilanBulletins.CopiesImprimees;
                    } else {
                        NoterOmise(nom, copie.Motif);
                    }
                    if (joindre) {
                        // Switches the run's own request to a class card while the attached card
                        // is drawn, so code that reads the request sees the right kind.
                        DemandeEnCours().Classe = true;
                        if (PreparerBulletinClasse(DonneesMoteur(), ContexteCalculAffiche(), ligne.Classe,
                                                   true, false) &&
                            !DonneesMoteur().Services.empty()) {
                            const CopieBulletin carte = Copie(0, true, false);
                            if (!carte.Faite) NoterOmise(NomClasseImpressionBulletins(ligne.Classe), carte.Motif);
                        }
                        DemandeEnCours().Classe = false;
                        // The class card has replaced the pupil's data in the shared object; the
                        // mail below needs the pupil's again.
                        PreparerBulletinEleve(DonneesMoteur(), ligne.Eleve, ligne.Classe, true);
                    }
                    if (releve && SurImprimante()) {
                        // The transcript is printed outside the report cards' document, so that
                        // one is closed first and a new one opened for the next copy.
                        FermerDocumentBulletins();
                        LancerReleveApresBulletin(dd.Genre, false);
                        if (!derniere) OuvrirDocumentBulletins();
                        else documentFerme = true;
                    }
                }
                // Reached after the paper copy, so a recipient can get both. The mail is built
                // from the data prepared above.
                if (courriel && parCourriel && (envoyerEmails || !imprimerTout)) {
                    const std::string entete = dd.Genre == kGenreMaitreDeStage ? ParamImpBulletin.EnteteEmailMaitresDeStage
                                                                                : ParamImpBulletin.EnteteEmailResponsables;
                    TCourrielHtml mail;
                    const bool pret = PreparerCourrielBulletin(mail, entete, DonneesMoteur(), ParamImpBulletin.LibelleLongMatiere != 0);
                    if (pret && CommunicationBulletins.Envoyer(dd.Courriel.Texte(), dd.Nom.Texte(), mail.Sujet, mail.Corps)) {
                        ++BilanBulletins.CourrielsEnvoyes;
                        // The transcript follows by e-mail only if the report card itself was
                        // sent.
                        if (releve) LancerReleveApresBulletin(dd.Genre, true);
                    } else {
                        const std::string adresse = dd.Courriel.Texte();
                        // A mail that was tried and failed goes in its own list, apart from the
                        // omitted ones, which were never tried.
                        BilanBulletins.CourrielsEchoues.push_back(nom + " <" + adresse + ">");
                        std::string t = TraduireCle("EcnCtrlsEmailPasEnvoyeA") + " " + adresse;
                        for (const char* cle : {"EcnCtrlsEmailPasEnvoyeLigne1", "EcnCtrlsEmailPasEnvoyeLigne2",
                                                "EcnCtrlsEmailPasEnvoyeLigne3", "EcnCtrlsEmailPasEnvoyeLigne4"})
                            t += "\r\n" + TraduireCle(cle);
                        MessageImpressionBulletins(t, TraduireCle("EcnCtrlsEnvoiEmailImpossible"));
                        // the pupil's other copies are still handled; the run stops before the next pupil
                        arret = true;
                    }
                }
            }
            // Recipients and card data are freed after each pupil, since the next one builds its
            // own.
            LibererDestinataires();
            LibererBulletin(DonneesMoteur());
        }
    } catch (...) {
        // Closes what is still open, then lets the error reach ExecuterImpressionBulletins, which
        // reports it.
        if (!documentFerme) FermerDocumentBulletins();
        throw;
    }
    if (!documentFerme) FermerDocumentBulletins();
}

} // namespace

void ExecuterImpressionBulletins(const DemandeImpressionBulletins& demande) {
    // the request held for the run's whole length, whatever ends it
    struct Tenue {
        // The previous request and its pointer are both kept, so a run started inside another
        // gives the outer one its request back.
        const DemandeImpressionBulletins* avant = gDemandeImpressionBulletins;
        DemandeImpressionBulletins copieAvant = DemandeEnCours();
        ~Tenue() {
            DemandeEnCours() = copieAvant;
            gDemandeImpressionBulletins = avant;
        }
    } tenue;
    // Works on a copy, so the flags switched during the run do not touch the caller's request.
    DemandeEnCours() = demande;
    gDemandeImpressionBulletins = &DemandeEnCours();
    BilanBulletins = BilanImpressionBulletins{};
    ViderMesuresBulletin();
    const std::string texte = TraduireCle(SurImprimante() ? "TvlPrResImpressionEnCours" : "TvlPrResVeuillezTraitementEnCours");
    try {
        // The flags are tested in this order: a request with both Classe and Eleve set prints
        // class cards. The run for one pupil is the only one called directly, without opening the
        // wait window here.
        if (demande.Classe) ExecuterAvecFenetrePatienter(texte, ImprimerBulletinsClasses, false, true);
        else if (demande.Vierge) ExecuterAvecFenetrePatienter(texte, ImprimerBulletinsVierges, false, true);
        else if (demande.Eleve) ImprimerBulletinsEleves();
        else ExecuterAvecFenetrePatienter(texte, ImprimerBulletinsEleves, false, true);
    } catch (const rtl::Exception& e) {
        // The document is abandoned, not finished normally; clearing the flag keeps a later call
        // from closing it again.
        gDocumentOuvert = false;
        // An error while abandoning the document is dropped, so that the first error, the one that
        // stopped the run, is the one reported.
        try {
            TerminerDocument(false);
        } catch (...) {
        }
        MessageImpressionBulletins(TraduireCle("TvlPrBulImpressionImpossible") + " " + e.Message());
    }
    // Said after the run, also when an error ended it, and followed by the omissions noted up to
    // that point.
    if (BilanBulletins.Interrompue) MessageImpressionBulletins(TraduireCle("TvlPrBulImpressionInterrompue"));
    AnnoncerOmissions();
}

} // namespace tvl
