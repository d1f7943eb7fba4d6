/*
 * Converts coefficients and entry dates between stored numbers and screen values, and runs the two
 * small modal dialogs that edit them. Both dialogs use the same frame, which calls a check
 * function on OK and closes when that function returns true. The check writes to a local value,
 * and the caller's variable is replaced after exec reports acceptance, so Cancel leaves it as it
 * was.
 */
#include "people/DialoguesServices.h"

#include <QDate>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>

#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "foundation/DateHeure.h"
#include "people/TextesEcrans.h"
#include "platform/vcl/Forms.h"

namespace tvl {

namespace {

void RefuserDialoguesServices(const std::string& cle) { AfficherMessage(true, TraduireCle(cle), "", gmInformation, mbOK); }

QDate VersQDateDialoguesServices(double date) {
    int32_t a, m, j;
    DecoderDate(date, a, m, j);
    return QDate(a, m, j);
}

// Un dialogue de saisie d'une ligne : titre, libellé, la zone donnée, OK et Annuler ; la
// validation passe par le contrôle, qui garde le dialogue ouvert en cas de refus.
class TDialogueSaisie : public QDialog {
public:
    TDialogueSaisie(const std::string& titre, const std::string& libelle, QWidget* zone, std::function<bool()> controle)
        : QDialog(vcl::Application().MainForm), controle_(std::move(controle)) {
        setWindowTitle(Texte(titre));
        auto* l = new QVBoxLayout(this);
        l->addWidget(new QLabel(Texte(libelle), this));
        zone->setParent(this);
        l->addWidget(zone);
        auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        boutons->button(QDialogButtonBox::Cancel)->setText(Texte("PplAnnuler"));
        QObject::connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        QObject::connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        l->addWidget(boutons);
    }
    // The OK button is connected through &QDialog::accept, but that slot is virtual, so the click
    // lands here. Skipping the base call is what keeps the dialog open.
    void accept() override {
        if (controle_()) QDialog::accept();
    }

private:
    std::function<bool()> controle_;
};

} // namespace

// Spaces are dropped and a comma becomes a point, so "1, 5" is read as 1.5 and stored as 384.
// Signs, exponents and letters fail the digit test, and a second separator is refused too. The
// output keeps its old value whenever the result is false.
bool LireCoefficient(const std::string& texte, uint16_t& coefficient) {
    std::string t;
    for (char c : texte)
        if (c != ' ') t += c == ',' ? '.' : c;
    if (t.empty()) return false;
    int points = 0;
    for (char c : t) {
        if (c == '.') ++points;
        else if (c < '0' || c > '9') return false;
    }
    if (points > 1 || t == ".") return false;
    const double v = std::strtod(t.c_str(), nullptr);
    if (v < 0 || v > 99.99 + 1e-9) return false;
    // Rounds to the nearest 256th: 0.01 gives 2.56, stored as 3, and 99.99 gives 25597.44, stored
    // as 25597, which is exactly kCoefficientMaximum.
    coefficient = static_cast<uint16_t>(std::lround(v * 256));
    if (coefficient > kCoefficientMaximum) coefficient = kCoefficientMaximum;
    return true;
}

// A 256th is finer than a hundredth, so a two-decimal value survives the round trip: 0.01 is
// stored as 3, and 3 × 100 / 256 = 1.17 rounds back to 1, written "0,01".
std::string EcrireCoefficient(uint16_t coefficient) {
    const long centiemes = std::lround(coefficient * 100.0 / 256);
    char t[32];
    std::snprintf(t, sizeof t, "%ld,%02ld", centiemes / 100, centiemes % 100);
    return t;
}

bool SaisirCoefficient(uint16_t& coefficient) {
    auto* saisie = new QLineEdit(QString::fromStdString(EcrireCoefficient(coefficient)));
    saisie->setObjectName("SaisieCoefficient");
    saisie->setMaxLength(5);
    uint16_t lu = coefficient;
    TDialogueSaisie d("PplCoefficientTitre", "PplCoefficientLibelle", saisie, [&] {
        if (LireCoefficient(saisie->text().toStdString(), lu)) return true;
        RefuserDialoguesServices("PplCoefficientHorsBornes");
        saisie->selectAll();
        return false;
    });
    d.setObjectName("DialogueCoefficient");
    saisie->selectAll();
    if (d.exec() != QDialog::Accepted) return false;
    coefficient = lu;
    return true;
}

// Flooring drops the time of day, so both end days are accepted whole: with fin at 100.0, a date
// of 100.75 passes and 101.0 is refused.
std::string RefusDateEntree(double date, double debut, double fin) {
    if (std::floor(date) < std::floor(debut)) return "PplDateEntreeAvantDebut";
    if (std::floor(date) > std::floor(fin)) return "PplDateEntreeApresFin";
    return {};
}

bool ChoisirDateEntreeEleves(double& date, bool classe, double debut, double fin) {
    auto* saisie = new TSaisieDate();
    saisie->setDate(VersQDateDialoguesServices(date));
    saisie->setObjectName("SaisieDateEntree");
    saisie->setDisplayFormat("dd/MM/yyyy");
    double choisie = date;
    TDialogueSaisie d("PplDateEntreeTitre", classe ? "PplDateEntreeLibelleClasse" : "PplDateEntreeLibelleGroupe", saisie, [&] {
        const QDate q = saisie->date();
        choisie = EncoderDate(q.year(), q.month(), q.day());
        const std::string refus = RefusDateEntree(choisie, debut, fin);
        if (refus.empty()) return true;
        RefuserDialoguesServices(refus);
        return false;
    });
    d.setObjectName("DialogueDateEntree");
    if (d.exec() != QDialog::Accepted) return false;
    date = choisie;
    return true;
}

} // namespace tvl
