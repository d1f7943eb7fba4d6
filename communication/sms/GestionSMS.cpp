#include "communication/sms/GestionSMS.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <functional>

#include "communication/mail/ParametresSmtp.h"
#include "communication/sms/ParametresSms.h"
#include "controls/CommunicationPourEcrans.h"
#include "controls/VclDialogue.h"
#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "platform/net/HttpPost.h"
#include "platform/windows/CodePages.h"
#include "print/dialogs/Jauge.h"
#include "print/dialogs/PatienterImpression.h"

namespace tvl {

const char* const kCheminEnvoiSMS = "/4DACTION/QSMS_REQUETE_SMS";
const char* const kCheminMAJSMS = "/4DACTION/QSMS_REQUETE_MAJ";
const char* const kCheminMAJGlobaleSMS = "/4DACTION/QSMS_REQUETE_MAJGLOBALE";

namespace {

constexpr const char* kEnteteXml = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n";
constexpr const char* kVersionService = "2.0";

// Set by the wait window's interruption, read by the transfer's pump.
bool CoupureDemandee = false;

// The document's characters as ISO-8859-1 bytes; a character beyond it (the euro sign of 1252)
// travels as a character reference.
std::string EnLatin1(const QString& texte) {
    std::string octets;
    octets.reserve(size_t(texte.size()));
    for (const char32_t c : texte.toUcs4()) {
        if (c < 0x100) octets.push_back(static_cast<char>(c));
        else octets += "&#" + std::to_string(uint32_t(c)) + ";";
    }
    return octets;
}

QString Q(const std::string& s1252) { return win::ToQString(s1252); }
std::string A(const QString& s) { return win::FromQString(s); }

// The request: the root with the header's attributes in their order, then what `enfants` writes.
std::string Document(const TypeEnteteSMS& e, const std::function<void(QXmlStreamWriter&)>& enfants) {
    QString corps;
    QXmlStreamWriter w(&corps);
    w.setAutoFormatting(true);
    w.writeStartElement("QSMS");
    w.writeAttribute("VERSION", kVersionService);
    w.writeAttribute("CLIENT", Q(e.Client));
    w.writeAttribute("ETABLISSEMENT", Q(e.Etablissement));
    w.writeAttribute("PRODUIT", Q(e.Produit));
    w.writeAttribute("VERSIONPRODUIT", Q(e.VersionProduit));
    w.writeAttribute("SOUSVERSION", Q(e.SousVersion));
    w.writeAttribute("RELEASE", Q(e.Release));
    w.writeAttribute("SOUSRELEASE", Q(e.SousRelease));
    enfants(w);
    w.writeEndElement();
    return kEnteteXml + EnLatin1(corps);
}

// Marks and writes the entries of the range that can be sent; true when one was.
bool AjouterSMS(QXmlStreamWriter& w, uint32_t premier, uint32_t nombre, TTableauSMS& tableau) {
    bool ajoute = false;
    for (uint32_t i = premier; i < premier + nombre; ++i) {
        TypeSMS& s = tableau[i];
        if (!s.PNSMID.empty() && !s.Telephone.empty() && !s.Texte.empty()) {
            w.writeStartElement("SMS");
            w.writeAttribute("PNSMID", Q(s.PNSMID));
            w.writeAttribute("TEL", Q(s.Telephone));
            w.writeCharacters(Q(s.Texte.substr(0, 160)));
            w.writeEndElement();
            s.Statut = -1;
            s.Erreur.clear();
            ajoute = true;
        } else {
            s.Statut = 100;
            s.Erreur = TraduireCle(s.PNSMID.empty() ? "GestionSMSIDManquant" : s.Telephone.empty() ? "GestionSMSNumeroManquant" : "GestionSMSMessageVide");
        }
    }
    return ajoute;
}

// The answer as read: an unreadable one leaves Active false.
struct Reponse {
    bool Active = false;
    std::string Version;
    std::string Message;
    bool AReponse = false;
    std::string Code;
    std::vector<TypeSMS> SMS;
};

bool LireCout(const QString& texte, double& cout) {
    // the user's decimal separator, a comma, or a point
    std::string s = A(texte);
    std::replace(s.begin(), s.end(), ',', '.');
    return !s.empty() && EssayerTexteEnReel(s, cout);
}

// Outside input: no DTD (hence no entity of its own), the size bounded by the transfer, and an SMS
// whose status or cost does not read refuses the whole answer. A send's answer is its code alone:
// SMS elements in it are skipped, so that they cannot turn an accepted send into a refused one.
Reponse LireReponse(const std::string& texte, bool avecSMS) {
    Reponse r;
    if (texte.empty()) return r;
    QXmlStreamReader x(QByteArray::fromStdString(texte));
    int profondeur = 0;
    while (!x.atEnd()) {
        const auto jeton = x.readNext();
        if (jeton == QXmlStreamReader::DTD || jeton == QXmlStreamReader::EntityReference) return Reponse{};
        if (jeton == QXmlStreamReader::EndElement) {
            --profondeur;
            continue;
        }
        if (jeton != QXmlStreamReader::StartElement) continue;
        if (profondeur == 0) {
            r.Version = A(x.attributes().value("VERSION").toString());
            ++profondeur;
            continue;
        }
        const QString nom = x.name().toString();
        if (nom == "MESSAGE") {
            r.Message = A(x.readElementText(QXmlStreamReader::IncludeChildElements));
        } else if (nom == "REPONSE") {
            r.AReponse = true;
            r.Code = A(x.readElementText(QXmlStreamReader::IncludeChildElements));
        } else if (nom == "SMS" && avecSMS) {
            const auto a = x.attributes();
            TypeSMS s;
            s.PNSMID = A(a.value("PNSMID").toString());
            s.Telephone = A(a.value("TEL").toString());
            s.Erreur = A(a.value("ERREUR").toString());
            if (!EssayerTexteEnEntier(A(a.value("STATUT").toString()), s.Statut) || !LireCout(a.value("COUT").toString(), s.Cout))
                return Reponse{};
            s.Texte = A(x.readElementText(QXmlStreamReader::IncludeChildElements));
            r.SMS.push_back(std::move(s));
        } else {
            x.skipCurrentElement();
        }
    }
    if (x.hasError() || profondeur != 0) return Reponse{};
    r.Active = true;
    return r;
}

void Message(const std::string& texte, const std::string& titre) { AfficherMessage(true, texte, titre, gmSimple, mbOK); }

bool VerifierReponse(const Reponse& r) {
    const std::string erreur = TraduireCle("GestionSMSErreurCommunication");
    if (!r.Active) {
        Message(TraduireCle("GestionSMSPasDeReponse") + "\r\n" + TraduireCle("GestionSMSContactezVelmar"), erreur);
        return false;
    }
    if (r.Version != kVersionService) {
        Message(TraduireCle("GestionSMSVersionsDifferentes") + "\r\n" + TraduireCle("GestionSMSVeuillezMettreAJour"), erreur);
        return false;
    }
    const bool message = !r.Message.empty();
    if (message) Message(r.Message, TraduireCle("GestionSMSInformation"));
    if (!r.AReponse) {
        Message(TraduireCle("GestionSMSContactezVelmar"), erreur);
        return false;
    }
    int32_t code = -1;
    if (!EssayerTexteEnEntier(r.Code, code)) code = -1;
    switch (code) {
    case 0: return true;
    case 1: Message(TraduireCle("GestionSMSNonAutorise") + "\r\n" + TraduireCle("GestionSMSImprimerDepuisMenu"), ""); return false;
    case 2: Message(TraduireCle("GestionSMSNonReference"), ""); return false;
    case 3: Message(TraduireCle("GestionSMSContratResilie"), ""); return false;
    case 4:
        if (message) return false;
        [[fallthrough]];
    default: Message(FormaterTexte(TraduireCle("GestionSMSErreurInconnue"), {r.Code}), erreur); return false;
    }
}

std::string TexteErreurRequete(const std::string& chemin) {
    // the global update's path begins with the update's: the longest first
    if (chemin == kCheminMAJGlobaleSMS) return TraduireCle("GestionSMSErreurMAJGlobaleSMS");
    if (chemin == kCheminMAJSMS) return TraduireCle("GestionSMSErreurMAJSMS");
    return TraduireCle("GestionSMSErreurEnvoiSMS");
}

// Posts the document; false when the exchange failed (the user is told). An exchange that brought
// no answer, or one too long, gives an empty text: the check then reports no answer.
bool EnvoyerRequete(const std::string& chemin, const std::string& document, std::string& reponse) {
    reponse.clear();
    TypeParametresSms sms;
    LireParametresSms(sms);
    if (!ParametresSmsComplets(sms)) {
        Message(TraduireCle("GestionSMSServiceNonParametre"), TraduireCle("GestionSMSErreurCommunication"));
        return false;
    }
    TypeParametresSmtp smtp;
    LireParametresSmtp(smtp);
    net::HttpPostOptions o;
    o.contentType = "application/xml";
    o.userAgent = "TAVELIN";
    o.extraCaFile = sms.FichierAutorites;
    o.maxBytes = kTailleMaxReponseSMS;
    if (smtp.UtiliserProxy) {
        o.proxy.host = smtp.NomProxy;
        o.proxy.port = smtp.PortIpProxy;
        if (smtp.AvecAuthentificationProxy) {
            o.proxy.user = smtp.IdentifiantProxy;
            o.proxy.password = smtp.MotDePasseProxy;
        }
    }
    o.pump = [] {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return !CoupureDemandee;
    };
    const net::HttpPostResult r = net::HttpPost(sms.Adresse + chemin, "xml=" + CrypterRequeteSMS(document), o);
    if (r.ok) {
        const bool prefixe = r.body.compare(0, 4, "xml=") == 0;
        reponse = DecrypterReponseSMS(r.body.substr(std::min<size_t>(4, r.body.size())));
        if (prefixe && reponse.compare(0, 5, "<?xml") != 0)
            reponse = std::string(kEnteteXml) + "<QSMS VERSION=\"0\">\r\n<REPONSE>0</REPONSE>\r\n</QSMS>\r\n";
        return true;
    }
    if (r.noAnswer || r.tooLarge) return true;
    Message(TexteErreurRequete(chemin) + "\r\n" + FormaterTexte(TraduireCle("GestionSMSErreurVerifiez"), {std::string("\r\n"), std::string("\r\n")}) + "\r\n\r\n" +
                TraduireCle("GestionSMSDetailErreur") + "\r\n" + (r.cut ? TraduireCle("GestionSMSConnexionCoupee") : r.error),
            TraduireCle("GestionSMSErreurCommunication"));
    return false;
}

// One request and its check; the answer read when both passed.
bool Echanger(const std::string& chemin, const std::string& document, Reponse& lue) {
    std::string texte;
    if (!EnvoyerRequete(chemin, document, texte)) return false;
    lue = LireReponse(texte, chemin != kCheminEnvoiSMS);
    return VerifierReponse(lue);
}

TypeParametresSms CleCourante() {
    TypeParametresSms p;
    LireParametresSms(p);
    return p;
}

} // namespace

bool EnvoyerSMS(const TypeEnteteSMS& entete, uint32_t nombre, TTableauSMS& tableau, uint32_t* acceptes) {
    if (acceptes) *acceptes = 0;
    if (nombre == 0) {
        Message(TraduireCle("GestionSMSAucunSMSEnvoye"), "");
        return false;
    }
    nombre = std::min<uint32_t>(nombre, uint32_t(tableau.size()));
    CoupureDemandee = false;
    for (uint32_t premier = 0; premier < nombre; premier += kSMSParRequete) {
        const uint32_t n = std::min(kSMSParRequete, nombre - premier);
        bool ajoute = false;
        const std::string document =
            Document(entete, [&](QXmlStreamWriter& w) { ajoute = AjouterSMS(w, premier, n, tableau); });
        Reponse lue;
        if (ajoute && !Echanger(kCheminEnvoiSMS, document, lue)) {
            // the refused request's SMS and the later ones did not leave
            for (uint32_t i = premier; i < nombre; ++i)
                if (tableau[i].Statut == -1) {
                    tableau[i].Statut = 100;
                    tableau[i].Erreur = TraduireCle("GestionSMSErreurEnvoiSMS");
                }
            return false;
        }
        if (acceptes) *acceptes = premier + n;
    }
    return true;
}

bool MettreAJourSMS(const TypeEnteteSMS& entete, uint32_t& nombre, TTableauSMS& tableau, TPatienterImp* patience) {
    if (nombre == 0) {
        Message(TraduireCle("GestionSMSAucunSMSAMettreAJour"), "");
        return false;
    }
    nombre = std::min<uint32_t>(nombre, uint32_t(tableau.size()));
    CoupureDemandee = false;
    if (patience) {
        patience->Jauge->SetArrive(nombre);
        patience->Show();
    }
    std::vector<TypeSMS> recus;
    bool ok = true;
    for (uint32_t premier = 0; premier < nombre && ok; premier += kSMSParMiseAJour) {
        const uint32_t n = std::min(kSMSParMiseAJour, nombre - premier);
        const std::string document = Document(entete, [&](QXmlStreamWriter& w) {
            w.writeStartElement("MAJ");
            for (uint32_t i = premier; i < premier + n; ++i)
                if (!tableau[i].PNSMID.empty()) {
                    w.writeStartElement("SMS");
                    w.writeAttribute("PNSMID", Q(tableau[i].PNSMID));
                    w.writeEndElement();
                }
            w.writeEndElement();
        });
        Reponse lue;
        ok = Echanger(kCheminMAJSMS, document, lue);
        if (ok)
            for (TypeSMS& s : lue.SMS)
                if (recus.size() < kTailleTableauSMS) recus.push_back(std::move(s));
        if (patience) {
            patience->Jauge->SetProgress(premier + n);
            if (patience->Interrompu) break;
        }
    }
    if (tableau.size() < recus.size()) tableau.resize(recus.size());
    std::copy(recus.begin(), recus.end(), tableau.begin());
    nombre = uint32_t(recus.size());
    return ok;
}

bool MettreAJourGlobaleSMS(const TypeEnteteSMS& entete, uint32_t& nombre, TTableauSMS& tableau, TDateTime debut, TDateTime fin) {
    CoupureDemandee = false;
    const std::string document = Document(entete, [&](QXmlStreamWriter& w) {
        w.writeStartElement("MAJ_GLOBALE");
        w.writeAttribute("DATE_DEBUT", Q(DateEnTexteCourt(debut)));
        w.writeAttribute("DATE_FIN", Q(DateEnTexteCourt(fin)));
        w.writeEndElement();
    });
    Reponse lue;
    if (!Echanger(kCheminMAJGlobaleSMS, document, lue)) return false;
    for (TypeSMS& s : lue.SMS) {
        if (nombre >= kTailleTableauSMS) break;
        if (tableau.size() <= nombre) tableau.resize(nombre + 1);
        tableau[nombre++] = std::move(s);
    }
    return true;
}

std::string LibelleStatutSMS(int32_t statut, const std::string& erreur) {
    if (statut == -1) return erreur.empty() ? TraduireCle("GestionSMSStatutEnvoye") : FormaterTexte(TraduireCle("GestionSMSStatutEnvoyeAvec"), {erreur});
    if (statut == 0) return TraduireCle("GestionSMSStatutRecu");
    if (!erreur.empty()) return erreur;
    return FormaterTexte(TraduireCle("GestionSMSStatutInconnu"), {int64_t(statut)});
}

std::string CrypterRequeteSMS(const std::string& texte) { return CrypterChaine(texte, CleCourante().Cle); }
std::string DecrypterReponseSMS(const std::string& texte) { return DecrypterChaine(texte, CleCourante().Cle); }

void CouperConnexionSms() { CoupureDemandee = true; }

void InitialiserGestionSMS() { CommunicationEcrans.CouperConnexionSms = CouperConnexionSms; }

void FinaliserGestionSMS() { CommunicationEcrans.CouperConnexionSms = [] {}; }

} // namespace tvl
