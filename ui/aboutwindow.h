// SPDX-FileCopyrightText: 2026 The Quillowin developers
// SPDX-License-Identifier: MIT
// The About window: title, version, a description of the game and the publisher's banner.
#pragma once

#include <QWidget>

class QPushButton;

namespace quillowin::ui {

class Label;
class Line;
class Picture;

class AboutWindow : public QWidget {
    Q_OBJECT
public:
    // Has no owner: it is a window of its own, destroyed when closed.
    AboutWindow();

    void Form_Load();
    void cmdOK_Click();
    void Image1_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *cmdOK = nullptr;
    Picture *picIcon = nullptr;
    Label *lblDescription = nullptr;
    Label *lblTitle = nullptr;
    Label *lblVersion = nullptr;
    Line *Line1 = nullptr;
    Picture *Image1 = nullptr;
};

} // namespace quillowin::ui
